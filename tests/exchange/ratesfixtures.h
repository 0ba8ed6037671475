#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>

// Rates files in the bank's XML form, built from a few days of rates.
namespace ratesfixtures
{

using Day = QPair<QDate, QList<QPair<QByteArray, QByteArray>>>; // the day, then code and rate

inline QByteArray xmlFile(const QList<Day> &days)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                     "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
                     "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n"
                     "\t</gesmes:Sender>\n"
                     "\t<Cube>\n";
    for (const Day &day : days) {
        xml += "\t\t<Cube time=\"" + day.first.toString(Qt::ISODate).toLatin1() + "\">\n";
        for (const auto &[code, rate] : day.second)
            xml += "\t\t\t<Cube currency=\"" + code + "\" rate=\"" + rate + "\"/>\n";
        xml += "\t\t</Cube>\n";
    }
    return xml + "\t</Cube>\n</gesmes:Envelope>\n";
}

// A daily file of 11 December 2026 and a history of three days ending then, newest
// first as the bank writes it; 9 December has no yen.
inline const QDate newestDay{2026, 12, 11};

inline QByteArray dailyFile(QDate date = newestDay)
{
    return xmlFile({{date, {{"USD", "1.1712"}, {"JPY", "181.25"}, {"GBP", "0.8801"}}}});
}

inline QByteArray historyFile()
{
    return xmlFile({{newestDay, {{"USD", "1.1712"}, {"JPY", "181.25"}, {"GBP", "0.8801"}}},
                    {QDate(2026, 12, 10), {{"USD", "1.1650"}, {"JPY", "182.40"}, {"GBP", "0.8760"}}},
                    {QDate(2026, 12, 9), {{"USD", "1.1688"}, {"GBP", "0.8790"}}},
                    {QDate(2026, 12, 8), {{"USD", "1.1590"}, {"JPY", "180.10"}, {"GBP", "0.8815"}}}});
}

} // namespace ratesfixtures
