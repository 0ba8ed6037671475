#pragma once

#include "exchange/ratetable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

// Reading the European Central Bank's daily reference rates in the two forms it
// publishes them: the CSV file (a header line "Date, USD, JPY, ..." and one line of
// values) and the XML file (gesmes:Envelope with Cube elements). Either the whole
// table is read, or nothing is and the reason names the line or element at fault.
namespace ratesfile
{

// Larger files and downloads are refused unread; the daily file is about 2 kB and
// the file of the last 90 days about 60 kB.
constexpr qint64 maximumSize = 256 * 1024;

// The bank's elements carry at most two attributes. An element with more is refused
// before it is parsed: the XML reader takes time by the square of their number.
constexpr int maximumAttributes = 4;

// Why a file could not be read, in plain words for the user.
struct Problem {
    QString message;
    bool operator==(const Problem &) const = default;
};

using Reading = std::variant<RateTable, Problem>;
// Days of rates, oldest first.
using History = QList<RateTable>;
using HistoryReading = std::variant<History, Problem>;

// The contents of a daily CSV or XML file (told apart by a leading "<"); refused when
// over maximumSize.
Reading readRates(const QByteArray &contents);
Reading readCsv(const QString &text);
Reading readXml(const QByteArray &contents);

// A file on disk: refused when over maximumSize; the table's origin is its file name.
Reading readFile(const QString &path);

// The bank's XML history file (the last 90 days: one Cube with a time per working day,
// newest first), checked day by day as a daily file is. A daily XML file reads as a
// history of one day.
HistoryReading readHistory(const QByteArray &contents);
// `contents`, if given, receives the bytes read, for keeping the file as it was.
HistoryReading readHistoryFile(const QString &path, QByteArray *contents = nullptr);

} // namespace ratesfile
