#pragma once

#include <QString>

class QLabel;
class QWidget;

// How answers reach assistive tools. A screen reader speaks what has the focus and
// what pops up as a notification; it ignores changes to labels elsewhere. So an answer
// label is presented as a read-only text box (its caption as name, its value as text)
// that Tab reaches, and each computation's new answers are announced by a small
// notification object of the window.
namespace answeraccess
{

// Presents the answer label as a read-only text box that takes the focus from Tab. When
// its window is first shown, the window's answers join its Tab order after its other
// controls, in reading order.
void presentAsReadOnlyText(QLabel *answer);
// Tells assistive tools that the answer's text was `before` and is now its text.
void reportTextChange(QLabel *answer, const QString &before);
// Speaks `text` once through the window's notification object; nothing when empty.
void announce(QWidget *window, const QString &text);

} // namespace answeraccess
