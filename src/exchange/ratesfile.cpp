// A file is read into a RateTable field by field; the first thing that does not fit
// the bank's format ends the reading with a Problem that says where it stands
// ("Line 2", "Line 9, element Cube") and what is wrong. Nothing is guessed: a rate
// is a positive decimal number, a code one the program knows, each code once.
#include "exchange/ratesfile.h"

#include "exchange/currencies.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ratesfile
{
namespace
{

// A text from the file, in quotes; a long one is cut short, so that a file of junk
// cannot blow the message up.
QString quoted(QStringView text)
{
    // A 40-character text shows its first 32 characters and an ellipsis, all inside curly quotes.
    constexpr qsizetype longest = 32;
    const QString shown = text.size() > longest ? text.left(longest).toString() + u'\u2026' : text.toString();
    return u'\u201C' + shown + u'\u201D';
}

Problem at(const QString &where, const QString &message)
{
    return Problem{where + QStringLiteral(": ") + message};
}

QString lineName(qint64 line)
{
    return QCoreApplication::translate("Exchange", "Line %1").arg(line);
}

// Why a code cannot head a rate, or empty when it can. `seen` holds the codes so far.
QString codeProblem(const QString &code, const RateTable &seen)
{
    // The checks run in order: the euro, then unknown codes, then repeats. So a repeated unknown
    // code is reported as unknown.
    if (code == exchange::euro)
        return QCoreApplication::translate("Exchange",
                                           "EUR is the base currency and has no rate of its own.");
    if (!exchange::isKnownCurrency(code))
        return QCoreApplication::translate("Exchange", "%1 is not a currency code Exchange knows.")
            .arg(quoted(code));
    // Only the keys of `seen` matter. readCsv passes a table whose rates are all 1.0.
    if (seen.rates.contains(code))
        return QCoreApplication::translate("Exchange", "%1 is given twice.").arg(code);
    return {};
}

// A rate as the bank writes it: a decimal number with "." as the separator.
std::variant<double, QString> parseRate(const QString &code, const QString &text)
{
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    // An empty attribute, a missing rate attribute (read as empty) and the text N/A all count as
    // no rate.
    if (text.isEmpty() || text == u"N/A")
        return QCoreApplication::translate("Exchange", "%1 has no rate.").arg(code);
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A huge exponent such as 1e999 fits the pattern but overflows, so it is caught by ok or by
    // isfinite.
    if (!decimal.match(text).hasMatch() || !ok || !std::isfinite(value))
        return QCoreApplication::translate("Exchange", "the rate of %1, %2, is not a number.")
            .arg(code, quoted(text));
    // Written as !(value > 0), so zero and negative values are both refused here.
    if (!(value > 0))
        return QCoreApplication::translate("Exchange", "the rate of %1 must be greater than 0, not %2.")
            .arg(code, quoted(text));
    // The bounds come from isPlausibleRate. The message states them as 0.000001 and 1000000000.
    if (!exchange::isPlausibleRate(value))
        return QCoreApplication::translate("Exchange",
                                           "the rate of %1 must be between 0.000001 and 1000000000, not %2.")
            .arg(code, quoted(text));
    return value;
}

// Adds one code's rate, or says why it cannot be added.
QString addRate(RateTable &table, const QString &code, const QString &rateText)
{
    if (const QString problem = codeProblem(code, table); !problem.isEmpty())
        return problem;
    const auto rate = parseRate(code, rateText);
    if (const auto *problem = std::get_if<QString>(&rate))
        return *problem;
    // The rate is inserted only after both checks pass, so a failing code leaves the table
    // unchanged.
    table.rates.insert(code, std::get<double>(rate));
    return {};
}

// The comma-separated fields of a CSV line, trimmed; the bank ends each line with a
// comma, so one empty field at the end is no field.
QStringList csvFields(QStringView line)
{
    QStringList fields;
    for (QStringView field : line.split(u','))
        fields.append(field.trimmed().toString());
    // "Date,USD,JPY," gives three fields. An empty line gives one empty field and keeps it, so the
    // list is never empty.
    if (fields.size() > 1 && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

// "2026-02-06", as the XML file and the history file write a day.
QDate isoDate(const QString &text)
{
    // The pattern allows only four, two and two digits. fromString still refuses days that do not
    // exist, such as 2026-02-30.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return iso.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
}

// "06 February 2026" as the daily CSV writes it, or "2026-02-06".
QDate csvDate(const QString &text)
{
    // A fixed English locale, so month names parse the same whatever the user's language. Both
    // one-digit and two-digit day formats are tried.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    for (const QString &format : {QStringLiteral("d MMMM yyyy"), QStringLiteral("dd MMMM yyyy")}) {
        const QDate date = english.toDate(text, format);
        if (date.isValid())
            return date;
    }
    return isoDate(text);
}

// The line of the first tag with more than maximumAttributes attributes, or 0 if none
// has. Counts the "=" of a tag outside quoted values; comments, CDATA sections and
// processing instructions are passed over, since they may hold anything.
qint64 lineOfCrowdedTag(QByteArrayView contents)
{
    // The index of the end marker from `from` on, or the end of the contents.
    const auto skipTo = [&](qsizetype from, QByteArrayView end) {
        // An unclosed comment, CDATA section, instruction or quote makes this return the end, and
        // that ends the scan.
        const qsizetype found = contents.indexOf(end, from);
        return found < 0 ? contents.size() : found;
    };
    // Each skip lands on the start of its end marker, and the next search for '<' begins there. So
    // text inside a comment or quote is never taken for a tag.
    for (qsizetype i = contents.indexOf('<'); i >= 0 && i < contents.size(); i = contents.indexOf('<', i)) {
        const QByteArrayView rest = contents.sliced(i);
        if (rest.startsWith("<!--")) {
            i = skipTo(i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = skipTo(i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = skipTo(i + 2, "?>");
        } else {
            const qsizetype tagStart = i;
            int attributes = 0;
            // Stops at the tag's '>'. A quote jumps to the matching quote of the same kind, so '='
            // and '>' inside values are not counted.
            for (++i; i < contents.size() && contents[i] != '>'; ++i) {
                const char c = contents[i];
                if (c == '"' || c == '\'')
                    i = skipTo(i + 1, contents.sliced(i, 1));
                else if (c == '=' && ++attributes > maximumAttributes)
                    return contents.first(tagStart).count('\n') + 1;
            }
        }
    }
    return 0;
}

QString tooLarge()
{
    return QCoreApplication::translate("Exchange",
                                       "The file is larger than %1 kB; a daily rates file is about 2 kB.")
        .arg(maximumSize / 1024);
}

} // namespace

Reading readCsv(const QString &text)
{
    // Splitting on \n and chopping a trailing \r reads both LF and CRLF files.
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // Trailing blank lines are dropped, so a final newline does not count as a third line.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return Problem{QCoreApplication::translate("Exchange", "The file is empty.")};

    const QStringList header = csvFields(lines.at(0));
    // first() is safe because csvFields always returns at least one field.
    if (header.first().compare(u"Date", Qt::CaseInsensitive) != 0)
        return at(lineName(1), QCoreApplication::translate("Exchange", "the first field must be %1, not %2.")
                                   .arg(quoted(u"Date"), quoted(header.first())));
    if (header.size() < 2)
        return at(
            lineName(1),
            QCoreApplication::translate("Exchange", "no currency codes follow %1.").arg(quoted(u"Date")));
    // The file must hold exactly a header line and one line of rates.
    if (lines.size() < 2)
        return at(lineName(2), QCoreApplication::translate("Exchange", "the line of rates is missing."));
    if (lines.size() > 2)
        return at(lineName(3),
                  QCoreApplication::translate(
                      "Exchange", "a daily rates file holds one line of rates; this one holds more."));

    const QStringList values = csvFields(lines.at(1));
    // The header "Date,USD,JPY," and the values "6 February 2026,1.18,183.2," both give three
    // fields after the trailing comma is dropped.
    if (values.size() != header.size())
        return at(lineName(2),
                  QCoreApplication::translate("Exchange", "line 1 has %1 fields, this one has %2.")
                      .arg(header.size())
                      .arg(values.size()));

    RateTable table;
    table.date = csvDate(values.first());
    if (!table.date.isValid())
        return at(lineName(2),
                  QCoreApplication::translate("Exchange", "%1 is not a date.").arg(quoted(values.first())));
    // A code is checked before its rate, so a bad header names line 1.
    RateTable codesSoFar;
    for (qsizetype i = 1; i < header.size(); ++i) {
        const QString &code = header.at(i);
        if (const QString problem = codeProblem(code, codesSoFar); !problem.isEmpty())
            return at(lineName(1), problem);
        codesSoFar.rates.insert(code, 1.0);
    }
    for (qsizetype i = 1; i < header.size(); ++i) {
        if (const QString problem = addRate(table, header.at(i), values.at(i)); !problem.isEmpty())
            return at(lineName(2), problem);
    }
    return table;
}

Reading readXml(const QByteArray &contents)
{
    // Runs over the raw bytes before the XML reader sees them.
    if (const qint64 line = lineOfCrowdedTag(contents))
        return at(lineName(line), QCoreApplication::translate(
                                      "Exchange", "an element has more attributes than a rates file has."));
    QXmlStreamReader xml(contents);
    RateTable table;
    bool rootSeen = false;
    int depth = 0;
    int dayDepth = 0; // depth of the Cube with a time while inside it, else 0
    qint64 dayLine = 0;

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const QString where = QCoreApplication::translate("Exchange", "%1, element %2")
                                  .arg(lineName(xml.lineNumber()), xml.qualifiedName());
        if (token == QXmlStreamReader::DTD)
            return at(lineName(xml.lineNumber()),
                      QCoreApplication::translate(
                          "Exchange", "a document type declaration has no place in a rates file."));
        if (token == QXmlStreamReader::EndElement) {
            // depth still holds the closing element's own level here, because it drops only after
            // this check. So this matches only the end of the day's Cube, and any currency Cube
            // after it is outside the day.
            if (depth == dayDepth)
                dayDepth = 0;
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        // The first element must be Envelope. Only the local name is compared, so its prefix is
        // not checked.
        if (!rootSeen) {
            rootSeen = true;
            if (xml.name() != u"Envelope")
                return at(where, QCoreApplication::translate("Exchange",
                                                             "a rates file begins with gesmes:Envelope."));
            continue;
        }
        if (xml.name() != u"Cube")
            continue;

        const QXmlStreamAttributes attributes = xml.attributes();
        // A Cube with a time opens the day, and a Cube with only a currency holds a rate. A Cube
        // with neither, such as the outer wrapper, is passed over. If a Cube has both, time wins.
        if (attributes.hasAttribute(QLatin1StringView("time"))) {
            const QString time = attributes.value(QLatin1StringView("time")).trimmed().toString();
            if (table.date.isValid())
                return at(where,
                          QCoreApplication::translate(
                              "Exchange", "a second day of rates (%1); a daily rates file holds one day.")
                              .arg(quoted(time)));
            table.date = isoDate(time);
            if (!table.date.isValid())
                return at(
                    where,
                    QCoreApplication::translate("Exchange", "the time %1 is not a date.").arg(quoted(time)));
            // dayDepth is at least 2, since Envelope is at depth 1, so 0 can mean "not inside a
            // day". dayLine is kept for the "no rates" message after the loop.
            dayDepth = depth;
            dayLine = xml.lineNumber();
        } else if (attributes.hasAttribute(QLatin1StringView("currency"))) {
            const QString code = attributes.value(QLatin1StringView("currency")).trimmed().toString();
            if (dayDepth == 0)
                return at(where, QCoreApplication::translate(
                                     "Exchange", "the rate of %1 stands outside a Cube with a time.")
                                     .arg(quoted(code)));
            const QString rate = attributes.value(QLatin1StringView("rate")).trimmed().toString();
            if (const QString problem = addRate(table, code, rate); !problem.isEmpty())
                return at(where, problem);
        }
    }
    // The reader stops at its first error, since atEnd() is then true, and the error is reported
    // with its line and column.
    if (xml.hasError())
        return Problem{QCoreApplication::translate("Exchange", "%1, column %2: %3")
                           .arg(lineName(xml.lineNumber()))
                           .arg(xml.columnNumber())
                           .arg(xml.errorString())};
    if (!table.date.isValid())
        return Problem{QCoreApplication::translate(
            "Exchange", "No element Cube with a time was found: this is not a daily rates file.")};
    if (table.rates.isEmpty())
        return at(QCoreApplication::translate("Exchange", "%1, element %2")
                      .arg(lineName(dayLine), QStringLiteral("Cube")),
                  QCoreApplication::translate("Exchange", "the day holds no rates."));
    return table;
}

Reading readRates(const QByteArray &contents)
{
    if (contents.size() > maximumSize)
        return Problem{tooLarge()};
    QByteArray text = contents;
    // A UTF-8 byte-order mark is removed for the format check and for the CSV text. readXml gets
    // the unchanged bytes, and QXmlStreamReader handles the mark itself.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // Only leading whitespace may come before '<' for the file to be read as XML. Anything else is
    // read as CSV.
    if (text.trimmed().startsWith('<'))
        return readXml(contents);
    return readCsv(QString::fromUtf8(text));
}

Reading readFile(const QString &path)
{
    QFile file(path);
    // size() works before open(). A missing file gives 0 here and fails at open() instead.
    if (file.size() > maximumSize)
        return Problem{tooLarge()};
    if (!file.open(QIODevice::ReadOnly))
        return Problem{QCoreApplication::translate("Exchange", "The file could not be opened: %1")
                           .arg(file.errorString())};
    // Read one byte more than allowed, so that a file that grew after the check is caught.
    const QByteArray contents = file.read(maximumSize + 1);
    if (contents.size() > maximumSize)
        return Problem{tooLarge()};
    if (contents.trimmed().isEmpty())
        return Problem{QCoreApplication::translate("Exchange", "The file is empty.")};

    Reading reading = readRates(contents);
    // origin holds the file name only, without its folder.
    if (auto *table = std::get_if<RateTable>(&reading))
        table->origin = QFileInfo(path).fileName();
    return reading;
}

} // namespace ratesfile

namespace ratesfile
{

namespace
{

QString historyTooLarge()
{
    return QCoreApplication::translate("Exchange",
                                       "The file is larger than %1 kB; a 90-day history file is about 60 kB.")
        .arg(maximumSize / 1024);
}

} // namespace

HistoryReading readHistory(const QByteArray &contents)
{
    // The same size and attribute checks as for a daily file come before any XML parsing.
    if (contents.size() > maximumSize)
        return Problem{historyTooLarge()};
    if (const qint64 line = lineOfCrowdedTag(contents))
        return at(lineName(line), QCoreApplication::translate(
                                      "Exchange", "an element has more attributes than a rates file has."));
    QXmlStreamReader xml(contents);
    History days;
    bool rootSeen = false;
    int depth = 0;
    int dayDepth = 0; // depth of the Cube with a time while inside it, else 0
    qint64 dayLine = 0;

    // A day ends with its Cube; one without rates is as wrong as in a daily file.
    auto dayProblem = [&]() -> std::optional<Problem> {
        // Called only when a day's Cube closes, so `days` holds at least that day.
        if (days.last().rates.isEmpty())
            return at(QCoreApplication::translate("Exchange", "%1, element %2")
                          .arg(lineName(dayLine), QStringLiteral("Cube")),
                      QCoreApplication::translate("Exchange", "the day holds no rates."));
        return std::nullopt;
    };

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const QString where = QCoreApplication::translate("Exchange", "%1, element %2")
                                  .arg(lineName(xml.lineNumber()), xml.qualifiedName());
        if (token == QXmlStreamReader::DTD)
            return at(lineName(xml.lineNumber()),
                      QCoreApplication::translate(
                          "Exchange", "a document type declaration has no place in a rates file."));
        if (token == QXmlStreamReader::EndElement) {
            // Unlike readXml, each day is checked as it closes, because the history can hold many
            // days.
            if (depth == dayDepth) {
                dayDepth = 0;
                if (auto problem = dayProblem())
                    return *problem;
            }
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (!rootSeen) {
            rootSeen = true;
            if (xml.name() != u"Envelope")
                return at(where, QCoreApplication::translate("Exchange",
                                                             "a rates file begins with gesmes:Envelope."));
            continue;
        }
        if (xml.name() != u"Cube")
            continue;

        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1StringView("time"))) {
            const QString time = attributes.value(QLatin1StringView("time")).trimmed().toString();
            // A day Cube inside another day's Cube is refused, so every rate belongs to exactly
            // one day.
            if (dayDepth != 0)
                return at(where,
                          QCoreApplication::translate("Exchange", "the day %1 stands inside another day.")
                              .arg(quoted(time)));
            RateTable day;
            day.date = isoDate(time);
            if (!day.date.isValid())
                return at(
                    where,
                    QCoreApplication::translate("Exchange", "the time %1 is not a date.").arg(quoted(time)));
            // A linear scan over the days read so far. Each date may appear once.
            for (const RateTable &earlier : std::as_const(days)) {
                if (earlier.date == day.date)
                    return at(where, QCoreApplication::translate("Exchange", "the day %1 is given twice.")
                                         .arg(quoted(time)));
            }
            // The day is appended with no rates. Its rates are added in place through days.last()
            // until its Cube closes.
            days.append(day);
            dayDepth = depth;
            dayLine = xml.lineNumber();
        } else if (attributes.hasAttribute(QLatin1StringView("currency"))) {
            const QString code = attributes.value(QLatin1StringView("currency")).trimmed().toString();
            if (dayDepth == 0)
                return at(where, QCoreApplication::translate(
                                     "Exchange", "the rate of %1 stands outside a Cube with a time.")
                                     .arg(quoted(code)));
            const QString rate = attributes.value(QLatin1StringView("rate")).trimmed().toString();
            if (const QString problem = addRate(days.last(), code, rate); !problem.isEmpty())
                return at(where, problem);
        }
    }
    if (xml.hasError())
        return Problem{QCoreApplication::translate("Exchange", "%1, column %2: %3")
                           .arg(lineName(xml.lineNumber()))
                           .arg(xml.columnNumber())
                           .arg(xml.errorString())};
    if (days.isEmpty())
        return Problem{QCoreApplication::translate(
            "Exchange", "No element Cube with a time was found: this is not a rates history file.")};
    // Sorted oldest first, whatever the file's order. Dates are unique after the check above, so
    // there are no ties to order.
    std::sort(days.begin(), days.end(),
              [](const RateTable &a, const RateTable &b) { return a.date < b.date; });
    return days;
}

HistoryReading readHistoryFile(const QString &path, QByteArray *contents)
{
    // The message is built once for both size checks.
    const QString tooLarge = historyTooLarge();
    QFile file(path);
    if (file.size() > maximumSize)
        return Problem{tooLarge};
    if (!file.open(QIODevice::ReadOnly))
        return Problem{QCoreApplication::translate("Exchange", "The file could not be opened: %1")
                           .arg(file.errorString())};
    const QByteArray read = file.read(maximumSize + 1);
    if (read.size() > maximumSize)
        return Problem{tooLarge};
    if (read.trimmed().isEmpty())
        return Problem{QCoreApplication::translate("Exchange", "The file is empty.")};
    // The raw bytes are handed back before parsing, so the caller gets them even when readHistory
    // then reports a Problem.
    if (contents)
        *contents = read;
    return readHistory(read);
}

} // namespace ratesfile
