#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reads CSV by RFC 4180: fields separated by commas, records by CR LF, a quoted field
// may hold commas, line breaks and doubled quotes. Empty where the text breaks the rules
// (a quote inside an unquoted field, text after a closing quote, a bare line feed
// between records, an unclosed quote).
inline std::optional<QList<QStringList>> parseCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        if (text.at(i) == QLatin1Char('"')) {
            if (!field.isEmpty())
                return std::nullopt;
            ++i;
            for (;; ++i) {
                if (i >= size)
                    return std::nullopt;
                if (text.at(i) != QLatin1Char('"')) {
                    field += text.at(i);
                } else if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            if (i < size && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\r'))
                return std::nullopt;
            continue;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            ++i;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 >= size || text.at(i + 1) != QLatin1Char('\n'))
                return std::nullopt;
            record << field;
            field.clear();
            records << record;
            record.clear();
            i += 2;
        } else if (c == QLatin1Char('\n')) {
            return std::nullopt;
        } else {
            field += c;
            ++i;
        }
    }
    if (!field.isEmpty() || !record.isEmpty()) {
        record << field;
        records << record;
    }
    return records;
}
