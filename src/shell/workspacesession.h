#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class QSettings;
class QWidget;

// One window left open when the frame closed: enough to open it again as the user left
// it, without computing (as Refill puts entries back).
struct SavedWindow {
    QString name;                               // its objectName in the window catalog
    std::optional<QPoint> position;             // in the workspace, or on the screen for top-level windows
    QList<std::pair<QString, QString>> entries; // entry field objectName and its text
    QStringList options;                        // objectNames of the chosen options
    QList<std::pair<QString, int>> tabs;        // tab control objectName and its chosen page

    bool operator==(const SavedWindow &) const = default;
};

// The workspace that comes back: the windows open when the frame closed, bottom of the
// stack first, kept in the group "Workspace" of the suite's settings store.
namespace workspacesession
{

// Replaces what was kept.
void write(QSettings &store, const QList<SavedWindow> &windows);
// Removes what was kept.
void forget(QSettings &store);
// What was kept. A damaged window or part of one is left out, and `complain` gets a
// line that says what was left out.
QList<SavedWindow> read(QSettings &store, const std::function<void(const QString &)> &complain);

// What to keep of an open window: the texts of its entry fields, its chosen options and
// the chosen pages of its tab controls.
SavedWindow capture(const QString &name, const QWidget *window, QPoint position);
// Puts the texts, options and pages back into a window opened anew, without running
// any of its actions. Names the window has no control of are passed over.
void apply(const SavedWindow &saved, QWidget *window);

} // namespace workspacesession
