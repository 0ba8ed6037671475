#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One field of a recorded computation: an entry as the user typed it, or an answer
// as it was shown.
struct TapeField {
    QString name;    // objectName in its window, where Refill puts an entry back
    QString caption; // what the window calls it
    QString text;

    bool operator==(const TapeField &) const = default;
};

// One computation of one calculator window.
struct TapeRecord {
    QDateTime time;
    QString window; // objectName of the window ("Amour"), to open it again
    QString title;  // the window's caption ("Home Loan")
    QList<TapeField> entries;
    QList<TapeField> answers;
    QString failure; // the message when a step could not proceed, else empty

    bool operator==(const TapeRecord &) const = default;
};

namespace taperecord
{

// "2026-02-06 14:02:11": the same in every region, and sorted it is in time order.
QString timeText(const QDateTime &time);

// The record as lines of plain text: the time and the window, each entry as
// "Caption: text", each answer as "= Caption: text", and the failure as
// "Stopped: message".
QString text(const TapeRecord &record);

} // namespace taperecord
