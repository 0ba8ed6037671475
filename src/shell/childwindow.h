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

// A panel of the button bar in the frame. A panel stands at the workspace's left edge and
// may reach below its bottom; Qt's view of a child window for assistive tools then calls
// it off screen, and screen readers pass it by as not showing although it is in plain
// sight. A panel window is showing whenever it is visible, and says so.
class PanelWindow : public ChildWindow
{
    Q_OBJECT

public:
    explicit PanelWindow(QWidget *parent, Qt::WindowFlags flags);
};
