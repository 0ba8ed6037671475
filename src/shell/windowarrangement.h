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
// Lines up the minimised children along the bottom of the workspace, left to right.
void arrangeIcons(QMdiArea *workspace);

} // namespace arrangement
