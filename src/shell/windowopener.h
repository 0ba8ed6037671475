#pragma once

#include "shell/windowcatalog.h"

#include <QList>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// One instance of each window: open(name) creates the window from its catalog entry
// the first time, and later only brings the open one to the front, with its texts and
// position as the user left them. Child kinds are wrapped in a subwindow of the
// workspace, with the title bar and boxes that their kind gives, and placed at the
// entry's left edge; top-level windows stand alone and place themselves, except that
// one kept above all others opens beside the frame.
class WindowOpener
{
public:
    WindowOpener(QMdiArea *workspace, QList<WindowEntry> catalog);

    bool canOpen(const QString &name) const;
    // The window's widget (the one with that objectName); nullptr when the name is not
    // in the catalog.
    QWidget *open(const QString &name, const WindowContext &context);
    // The open window of that name, or nullptr.
    QWidget *openWindow(const QString &name) const;

private:
    const WindowEntry *entry(const QString &name) const;
    QMdiSubWindow *openChild(const QString &name) const;
    QMdiSubWindow *addChild(QWidget *window, const WindowEntry &entry);
    void placeBesideFrame(QWidget *window) const;
    int defaultTop(const QMdiSubWindow *newChild) const;

    QMdiArea *m_workspace;
    QList<WindowEntry> m_catalog;
};
