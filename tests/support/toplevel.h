#pragma once

#include <QApplication>
#include <QWidget>

// The visible top-level window of that objectName (NumberPad, Help), if any.
inline QWidget *openTopLevelWindow(const QString &name)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

// Deletes every top-level window a test left behind; a test's cleanup() then waits
// for the list to be empty.
inline void deleteTopLevelWindows()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        delete window;
}
