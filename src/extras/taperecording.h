#pragma once

#include "core/computation.h"
#include "extras/taperecord.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>

class QWidget;
class Tape;

namespace calcwindow
{

// One computation of a window on its way to the tape: made before the computation
// writes, it takes the entries as the user typed them (those the user can see, top to
// bottom); finish() adds the record with the answers as they show then. Does nothing
// where the window is not in a frame that records.
class TapeCapture
{
public:
    explicit TapeCapture(QWidget *window);

    // The answers by objectName, in order, each once.
    void finish(const QStringList &answerNames, const std::optional<Failure> &failure);
    // Answers that are not a text box or label of their own (the Debt Indicator's bar).
    void finish(const QList<TapeField> &answers, const std::optional<Failure> &failure);

private:
    QWidget *m_window;
    QPointer<Tape> m_tape;
    QDateTime m_time;
    QList<TapeField> m_entries;
};

// What the user sees a field called: its accessible name, else its objectName.
QString captionOf(const QWidget *field);

} // namespace calcwindow
