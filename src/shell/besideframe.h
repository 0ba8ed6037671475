#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window that floats above the frame (the NumberPad) opens: just right of the
// frame where the screen has room, else just left of it, else inside the frame's
// top-right corner at the top of its workspace, below the menu bar. Always wholly on the
// screen that holds the frame. Everything in screen coordinates, window frames included;
// the result is the window frame's top-left corner.
QPoint besideFrame(const QRect &frame, int workspaceTop, const QSize &window, const QRect &screen);
