/*
 * Turns tape records into CSV or plain text and writes either one to a file. The CSV has one
 * header line, then one line for each entry, answer and failure of each record. Each such line
 * starts with the record's running number from 1, its time and its title. Cells that start like a
 * spreadsheet formula but are not numbers get a leading apostrophe before any quoting. Files go
 * through QSaveFile, so a failed write leaves the target file as it was.
 */
#include "extras/tapeexport.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace tapeexport
{

namespace
{

// A number as the program writes one: an optional sign and currency sign, digits
// with separators and blanks, an optional exponent and a currency sign after.
bool looksLikeNumber(const QString &text)
{
    // At least one digit is required, so "-1,299.50" and "-€5" match while "-SUM" does not.
    static const QRegularExpression number(QStringLiteral(
        R"(^[-+]?\p{Sc}?[\d.,'\s\x{00A0}\x{202F}]*\d[\d.,'\s\x{00A0}\x{202F}]*([eE][-+]?\d+)?\s*\p{Sc}?$)"));
    return number.match(text).hasMatch();
}

// A cell that a spreadsheet would run as a formula is written as text.
QString defused(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Text that starts with =, +, -, @, a tab or a carriage return gets an apostrophe unless it is
    // a number, so "-5" stays "-5" and "=1+1" becomes "'=1+1".
    if (text.isEmpty() || !formulaStarts.contains(text.front()) || looksLikeNumber(text))
        return text;
    return QLatin1Char('\'') + text;
}

QString csvField(const QString &raw)
{
    const QString text = defused(raw);
    // Quotes are added only where a comma, quote, CR or LF appears, and inner quotes are doubled,
    // so a"b becomes "a""b".
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    if (!text.contains(needsQuotes))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList &fields)
{
    QStringList cells;
    for (const QString &field : fields)
        cells << csvField(field);
    // Every line, the header included, ends with CRLF.
    return cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QString csv(const QList<TapeRecord> &records)
{
    QString text = csvLine({QStringLiteral("Record"), QStringLiteral("Time"), QStringLiteral("Window"),
                            QStringLiteral("Kind"), QStringLiteral("Caption"), QStringLiteral("Text")});
    // Each record takes the next number, even one with no entries, answers or failure, which
    // writes no line at all.
    int number = 0;
    for (const TapeRecord &record : records) {
        const QStringList start{QString::number(++number), taperecord::timeText(record.time), record.title};
        for (const TapeField &entry : record.entries)
            text += csvLine(start + QStringList{QStringLiteral("Entry"), entry.caption, entry.text});
        for (const TapeField &answer : record.answers)
            text += csvLine(start + QStringList{QStringLiteral("Answer"), answer.caption, answer.text});
        if (!record.failure.isEmpty())
            text += csvLine(start + QStringList{QStringLiteral("Failure"), QString(), record.failure});
    }
    return text;
}

QString plainText(const QList<TapeRecord> &records)
{
    QStringList blocks;
    for (const TapeRecord &record : records)
        blocks << taperecord::text(record);
    // Records are separated by a blank line and the text ends with a newline; no records give an
    // empty string.
    return blocks.isEmpty() ? QString() : blocks.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

QString writeFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A failed write makes commit() fail, which returns the error and keeps the old file.
    file.write(text.toUtf8());
    if (!file.commit())
        return file.errorString();
    // An empty string means the file was written.
    return {};
}

} // namespace tapeexport
