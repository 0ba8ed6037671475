#pragma once

#include <QApplication>
#include <QMessageBox>

// The warning a window has opened without blocking (QMessageBox::open), if any.
inline QMessageBox *openMessageBox()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}
