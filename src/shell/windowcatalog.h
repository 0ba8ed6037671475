#pragma once

#include "suite/windowcontext.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

enum class WindowKind {
    Calculator, // fixed-size child window with minimise and close boxes, no maximise
    ToolWindow, // fixed-size child window with no control box (closed by its own button)
    Panel,      // button bar panel: child window without border or title bar
    TopLevel,   // stands apart from the frame (NumberPad, Help)
};

// One window that can be opened by name. Every window of the suite (except the
// browser, created anew each time) is listed once in windowCatalog().
struct WindowEntry {
    QString name; // the window's objectName, also the name menus and links open it by
    WindowKind kind = WindowKind::Calculator;
    int leftTwips = 1570;        // left edge inside the workspace when created
    std::optional<int> topTwips; // empty: where the workspace puts a new window
    std::function<QWidget *(const WindowContext &)> create;
};

const QList<WindowEntry> &windowCatalog();
const WindowEntry *findWindowEntry(const QList<WindowEntry> &catalog, const QString &name);
const WindowEntry *findWindowEntry(const QString &name); // in windowCatalog()
