// What a field says about a text its window will not read as typed, for the lenient
// and the strict reading, in the user's regional format.
#include "extras/readingnote.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Reading)

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
// The strict note names the window text passed as the last argument of readingNote, which notes()
// gives as "Calculate".
const QString notANumber = u"not a number: Calculate will stop here"_s;

} // namespace

class ReadingNoteTest : public QObject
{
    Q_OBJECT

private slots:
    void notes_data();
    void notes();
};

void ReadingNoteTest::notes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note"); // empty: no marker

    const auto lenient = [](const char *tag, const QLocale &locale, const QString &text,
                            const QString &note) {
        QTest::newRow(tag) << locale << Reading::Lenient << text << note;
    };
    // A lenient reading stops at the first character it cannot take and uses what came before:
    // "1,299" gives 1, "abc" gives 0 and "12.5kg" gives 12.5. The note quotes the typed text and
    // that value.
    lenient("grouped thousands", unitedStates, u"1,299"_s, u"1,299 will be read as 1"_s);
    lenient("letters", unitedStates, u"abc"_s, u"abc will be read as 0"_s);
    lenient("currency sign", unitedStates, u"$5"_s, u"$5 will be read as 0"_s);
    lenient("unit after the number", unitedStates, u"12.5kg"_s, u"12.5kg will be read as 12.5"_s);
    lenient("second point", unitedStates, u"1.2.3"_s, u"1.2.3 will be read as 1.2"_s);
    lenient("exponent letter without digits", unitedStates, u"2e"_s, u"2e will be read as 2"_s);
    lenient("hexadecimal past 32 bits", unitedStates, u"&H1FFFFFFFF"_s,
            u"&H1FFFFFFFF will be read as 536870911"_s);
    // The lenient reading does not take the German decimal comma, so "3,5" stops at 3. The value
    // in the note is still written in the German format, as the next row shows with 12,5.
    lenient("decimal comma, German", german, u"3,5"_s, u"3,5 will be read as 3"_s);
    lenient("value in the German format", german, u"12.5kg"_s, u"12.5kg will be read as 12,5"_s);
    // A number beyond the double range gets no value in the note; the note names the window
    // instead, like the strict one.
    lenient("beyond the double range", unitedStates, u"1E+400"_s,
            u"too large a number: Calculate will stop here"_s);
    // A 100000-character text is quoted as its first 32 characters followed by an ellipsis,
    // U+2026.
    lenient("a pasted page is quoted short", unitedStates, QString(100000, u'x'),
            QString(32, u'x') + QChar(0x2026) + u" will be read as 0"_s);
    // Every text here, including the empty and blank ones, is read as typed and gets no note.
    for (const QString &fine : {u"1299"_s, u"1 000"_s, u".5"_s, u"-3"_s, u"- 3"_s, u"2e3"_s, u"2D3"_s,
                                u"&H1F"_s, u"&HFFFF"_s, u"5."_s, u" 12 "_s, QString(), u"   "_s})
        lenient(qPrintable(u"reads as typed: \""_s + fine + u'"'), unitedStates, fine, QString());

    const auto strict = [](const char *tag, const QLocale &locale, const QString &text, const QString &note) {
        QTest::newRow(tag) << locale << Reading::Strict << text << note;
    };
    // A strict reading gives notANumber for any text that is not wholly in the regional format.
    // Currency, grouping and parentheses in that format pass without a note.
    strict("strict: letters after digits", unitedStates, u"12abc"_s, notANumber);
    strict("strict: comma as decimal, United States", unitedStates, u"1,5"_s, notANumber);
    strict("strict: second point", unitedStates, u"1.2.3"_s, notANumber);
    strict("strict: United States format, German", german, u"1,234.50"_s, notANumber);
    strict("strict: currency and grouping", unitedStates, u"$1,234.50"_s, QString());
    strict("strict: parentheses", unitedStates, u"($1,234.50)"_s, QString());
    strict("strict: German format", german, u"1.234,5"_s, QString());
    strict("strict: empty field says nothing while typing", unitedStates, QString(), QString());

    // Reading::None gives no note even for text that is not a number.
    QTest::newRow("not read as a number") << unitedStates << Reading::None << u"2+3*4"_s << QString();
}

void ReadingNoteTest::notes()
{
    QFETCH(QLocale, locale);
    QFETCH(Reading, reading);
    QFETCH(QString, text);
    QFETCH(QString, note);
    // A missing note becomes an empty string, which the rows with no marker expect.
    QCOMPARE(
        readingNote(text, reading, RegionalSettings::fromLocale(locale), u"Calculate"_s).value_or(QString()),
        note);
}

QTEST_GUILESS_MAIN(ReadingNoteTest)
#include "tst_readingnote.moc"
