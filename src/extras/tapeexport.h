#pragma once

#include "extras/taperecord.h"

#include <QList>
#include <QString>

// The tape written out for other programs: CSV by RFC 4180 for spreadsheets, and
// plain text for reading. Both take the records oldest first and keep every text
// as it was typed or shown.
namespace tapeexport
{

// A header line, then one line per field: Record (counted from 1), Time, Window,
// Kind ("Entry", "Answer" or "Failure"), Caption, Text. Fields are quoted where they
// hold a comma, a quote or a line break; lines end in CR LF. A text that a
// spreadsheet would take for a formula (it begins with =, +, -, @, a tab or a
// carriage return and is not a number) is written after an apostrophe.
QString csv(const QList<TapeRecord> &records);

// Each record as taperecord::text(), with a blank line between records.
QString plainText(const QList<TapeRecord> &records);

// Writes the text in UTF-8, atomically. Empty on success, else why it failed.
QString writeFile(const QString &path, const QString &text);

} // namespace tapeexport
