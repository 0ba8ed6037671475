#pragma once

#include "core/numbers/reading.h"

class QMenu;
class QMimeData;
class QWidget;

// The answer boxes' aids: a context menu that copies the answer as shown, as a plain
// number, as a fraction or in feet and inches, and dragging the answer's plain number
// onto an entry field. Both act only inside a frame whose answer actions are on;
// elsewhere the box behaves exactly as before. Its mouse selection stays in any case.
namespace calcwindow
{

// The drag's own format: the value in the form a leniently read field takes, so that
// an entry field can choose the form its reading takes (see setEntryReading()).
inline constexpr char numberMimeType[] = "application/x-quorvi-number";

// Makes an answer box (a label, or a locked text box) offer the actions.
void offerAnswerActions(QWidget *answer);
// How the answer's text is read as a value: strictly unless its window says otherwise
// (leniently for the Equations window, not at all for binary digits).
void setAnswerReading(QWidget *answer, Reading reading);
// What the answer measures, where it is a length in feet or inches.
void setAnswerUnit(QWidget *answer, LengthUnit unit);

// What a drag of the answer carries now: its plain number as text, and in the
// numberMimeType form; nullptr where the actions are off or the answer is no number.
QMimeData *answerDragData(const QWidget *answer);

// The menu the answer offers now, or nullptr where the actions are off. The caller
// owns it.
QMenu *answerMenu(QWidget *answer);

} // namespace calcwindow
