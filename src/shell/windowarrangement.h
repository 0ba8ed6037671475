#pragma once

class QMdiArea;

// The Window menu's arrangements of the workspace's child windows, panels included.
// Tiling and cascading take every open child that is not minimised; windows of a fixed
// size keep it and are only moved. Nothing is stored.
namespace arrangement
{

void cascade(QMdiArea *workspace);
// One above another, each as wide as the workspace.
void tileHorizontally(QMdiArea *workspace);
// Side by side, each as tall as the workspace.
void tileVertically(QMdiArea *workspace);
// Lines up the minimised children along the bottom of the workspace, left to right,
// right of the button bar's column (the panels standing at the workspace's left edge),
// which would otherwise cover them.
void arrangeIcons(QMdiArea *workspace);
// From now on the workspace's own placing of minimised children (when one is minimised
// or restored, when the workspace changes size) is followed by arrangeIcons().
void keepIconsInSight(QMdiArea *workspace);

} // namespace arrangement
