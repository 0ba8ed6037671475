#pragma once

class QWidget;

namespace calcwindow
{

// The style draws a box's frame in a shade of the palette's window colour, so a
// window's own background colour (teal, yellow, navy) would tint the borders of its
// entry fields and answers: the box keeps the application's neutral shades instead.
// The helpers of calculatorwindow.h give it to every entry field, bordered answer and
// frame box they make.
void useNeutralFrame(QWidget *box);

} // namespace calcwindow
