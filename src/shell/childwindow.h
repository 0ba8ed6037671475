#pragma once

#include <QMdiSubWindow>

// A child window of the frame. Tab from its last control goes straight to its first
// (and Shift+Tab from the first to the last): a plain QMdiSubWindow takes the focus
// itself on the way and hands it on, so assistive tools heard the frame of the window
// each time round.
class ChildWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    bool focusNextPrevChild(bool next) override;
};
