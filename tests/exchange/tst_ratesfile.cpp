// Reading the bank's daily rates files: the shipped table, sound CSV and XML files in
// the published forms, and malformed ones, each with the exact message the user sees.
#include "exchange/ratesfile.h"
#include "exchange/shippedrates.h"
#include "ratesfixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using ratesfile::Problem;
using ratesfile::Reading;

// Registers RateTable as a metatype so it can serve as a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(RateTable)

namespace
{

// A daily XML file around `cubes`, which begin on line 5.
QByteArray xmlFile(const QByteArray &cubes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<Cube>\n" +
           cubes +
           "\t</Cube>\n"
           "</gesmes:Envelope>\n";
}

// Builds an expected table by hand; origin keeps its default value.
RateTable table(QDate date, QMap<QString, double> rates)
{
    RateTable result;
    result.date = date;
    result.rates = std::move(rates);
    return result;
}

// A reading without a problem yields a sentence that no expected message matches, so a file read
// by mistake fails the comparison with readable output.
QString problemOf(const Reading &reading)
{
    const auto *problem = std::get_if<Problem>(&reading);
    return problem ? problem->message : u"(read without a problem)"_s;
}

// An element with `count` attributes "a0", "a1", ... on line 5 of a daily XML file.
QByteArray crowdedCube(int count)
{
    // The attributes have empty single-quoted values and follow the element's name on its one
    // line; a count of 0 leaves a bare Cube element.
    QByteArray cube = "\t\t<Cube";
    for (int i = 0; i < count; ++i)
        cube += " a" + QByteArray::number(i) + "=''";
    return xmlFile(cube + "/>\n");
}

} // namespace

class RatesFileTest : public QObject
{
    Q_OBJECT

private slots:
    void shippedTableIsTheBanksDay()
    {
        const Reading shipped = shippedRates();
        const auto *rates = std::get_if<RateTable>(&shipped);
        QVERIFY2(rates, qPrintable(problemOf(shipped)));
        QCOMPARE(rates->date, QDate(2026, 2, 6));
        QCOMPARE(rates->rates.size(), 29);
        QCOMPARE(rates->rate(u"USD"_s), 1.1794);
        QCOMPARE(rates->rate(u"GBP"_s), 0.8679);
        QCOMPARE(rates->rate(u"IDR"_s), 19900.0);
        QCOMPARE(rates->rate(u"ZAR"_s), 19.017);
        QCOMPARE(rates->rate(u"EUR"_s), 1.0);
        QVERIFY(!rates->rate(u"BGN"_s)); // the lev gave way to the euro in 2026
        // A table from the shipped data has no origin, whereas readFile sets it to the file name.
        QVERIFY(rates->origin.isEmpty());
    }

    void soundFilesAreRead_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<RateTable>("expected");
        // Shared by the CSV and XML rows: the same day must produce an identical table from either
        // form. "0.87280" reads as 0.8728.
        const RateTable february20 =
            table(QDate(2026, 2, 20), {{u"USD"_s, 1.1767}, {u"JPY"_s, 182.63}, {u"GBP"_s, 0.8728}});

        // Fields carry spaces after the commas and each line ends in a trailing comma; both must
        // be tolerated.
        QTest::newRow("CSV as published")
            << QByteArray("Date, USD, JPY, GBP, \n20 February 2026, 1.1767, 182.63, 0.87280, \n")
            << february20;
        // A UTF-8 byte order mark, CRLF line ends, no trailing commas and a blank last line must
        // give the same table as the published form.
        QTest::newRow("CSV with byte order mark, CRLF, no trailing commas")
            << QByteArray("\xEF\xBB\xBF"
                          "Date,USD,JPY,GBP\r\n20 February 2026,1.1767,182.63,0.87280\r\n\r\n")
            << february20;
        // The ISO date and the day-month-year form with a one-digit day must both be accepted.
        QTest::newRow("CSV with an ISO date") << QByteArray("Date, USD, \n2026-02-06, 1.1794, \n")
                                              << table(QDate(2026, 2, 6), {{u"USD"_s, 1.1794}});
        QTest::newRow("CSV with a single-digit day") << QByteArray("Date, USD, \n6 February 2026, 1.1794, \n")
                                                     << table(QDate(2026, 2, 6), {{u"USD"_s, 1.1794}});
        QTest::newRow("XML as published") << xmlFile("\t\t<Cube time='2026-02-20'>\n"
                                                     "\t\t\t<Cube currency='USD' rate='1.1767'/>\n"
                                                     "\t\t\t<Cube currency='JPY' rate='182.63'/>\n"
                                                     "\t\t\t<Cube currency='GBP' rate='0.87280'/>\n"
                                                     "\t\t</Cube>\n")
                                          << february20;
        // The prefixes differ from the published gesmes and default namespace, and the quotes are
        // double, yet the row expects the same table.
        QTest::newRow("XML with prefixed namespaces and double quotes")
            << QByteArray("<ns0:Envelope xmlns:ns0=\"http://www.gesmes.org/xml/2002-08-01\" "
                          "xmlns:ns1=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">"
                          "<ns1:Cube><ns1:Cube time=\"2026-02-20\">"
                          "<ns1:Cube currency=\"USD\" rate=\"1.1767\" />"
                          "<ns1:Cube currency=\"JPY\" rate=\"182.63\" />"
                          "<ns1:Cube currency=\"GBP\" rate=\"0.87280\" />"
                          "</ns1:Cube></ns1:Cube></ns0:Envelope>")
            << february20;
        // Equals signs in a comment, in a namespace URI and in CDATA must neither break the
        // reading nor count as attributes toward the attribute limit.
        QTest::newRow("XML with equals signs that are no attributes")
            << QByteArray(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<!-- a=1 b=2 c=3 d=4 e=5, and it's a comment -->\n"
                   "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                   "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref?a=1&amp;b=2&amp;c=3\">\n"
                   "<gesmes:subject><![CDATA[a=1 b=2 c=3 d=4 e=5 <x y='z'>]]></gesmes:subject>\n"
                   "<Cube><Cube time='2026-02-06'><Cube currency='USD' rate='1.1794'/>"
                   "</Cube></Cube></gesmes:Envelope>\n")
            << table(QDate(2026, 2, 6), {{u"USD"_s, 1.1794}});
        // Rates exactly at 0.000001 and 1000000000 are accepted; the rows that follow show the
        // values outside this band being refused.
        QTest::newRow("CSV with rates at the ends of the plausible band")
            << QByteArray("Date, GBP, TRL, \n2026-02-06, 0.000001, 1000000000, \n")
            << table(QDate(2026, 2, 6), {{u"GBP"_s, 1e-6}, {u"TRL"_s, 1e9}});
    }

    void soundFilesAreRead()
    {
        QFETCH(QByteArray, contents);
        QFETCH(RateTable, expected);
        const Reading reading = ratesfile::readRates(contents);
        const auto *rates = std::get_if<RateTable>(&reading);
        QVERIFY2(rates, qPrintable(problemOf(reading)));
        QCOMPARE(*rates, expected);
    }

    void malformedFilesNameWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        // With its trailing comma, this header counts as 3 fields: the empty one after the last
        // comma is not counted.
        const QByteArray header = "Date, USD, JPY, \n";

        // Whitespace and blank lines alone count as an empty file.
        QTest::newRow("CSV, blank") << QByteArray(" \n\n") << u"The file is empty."_s;
        QTest::newRow("CSV, first field not Date")
            << QByteArray("Datum, USD, \n06 February 2026, 1.1794, \n")
            << u"Line 1: the first field must be \u201CDate\u201D, not \u201CDatum\u201D."_s;
        // 250 kB of 'x' stays under the 256 kB limit, so the reader gets as far as the first
        // field, and the message quotes only its start followed by an ellipsis.
        QTest::newRow("CSV, 250 kB of junk, cut short in the message")
            << QByteArray(250 * 1024, 'x')
            << u"Line 1: the first field must be \u201CDate\u201D, not "
               u"\u201Cxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\u201D."_s;
        QTest::newRow("CSV, no codes") << QByteArray("Date, \n06 February 2026, \n")
                                       << u"Line 1: no currency codes follow \u201CDate\u201D."_s;
        QTest::newRow("CSV, unknown code")
            << QByteArray("Date, USD, XYZ, \n06 February 2026, 1.1794, 2.5, \n")
            << u"Line 1: \u201CXYZ\u201D is not a currency code Exchange knows."_s;
        // Currency codes must match exactly in case.
        QTest::newRow("CSV, lower-case code")
            << QByteArray("Date, usd, \n06 February 2026, 1.1794, \n")
            << u"Line 1: \u201Cusd\u201D is not a currency code Exchange knows."_s;
        QTest::newRow("CSV, the euro itself")
            << QByteArray("Date, EUR, USD, \n06 February 2026, 1, 1.1794, \n")
            << u"Line 1: EUR is the base currency and has no rate of its own."_s;
        QTest::newRow("CSV, a code twice")
            << QByteArray("Date, USD, USD, \n06 February 2026, 1.1794, 1.2, \n")
            << u"Line 1: USD is given twice."_s;
        QTest::newRow("CSV, no line of rates") << header << u"Line 2: the line of rates is missing."_s;
        // "06 February 2026, 1.1794, " gives the date and one rate, so 2 fields against the
        // header's 3.
        QTest::newRow("CSV, a rate short") << header + "06 February 2026, 1.1794, \n"
                                           << u"Line 2: line 1 has 3 fields, this one has 2."_s;
        // The comma inside each rate splits it: date, 1, 1794, 185, 27 make 5 fields.
        QTest::newRow("CSV, decimal comma splits a rate")
            << header + "06 February 2026, 1,1794, 185,27, \n"
            << u"Line 2: line 1 has 3 fields, this one has 5."_s;
        QTest::newRow("CSV, no such day") << header + "31 February 2026, 1.1794, 185.27, \n"
                                          << u"Line 2: \u201C31 February 2026\u201D is not a date."_s;
        // "N/A" and an empty field are reported as no rate, not as "not a number".
        QTest::newRow("CSV, missing rate") << header + "06 February 2026, 1.1794, N/A, \n"
                                           << u"Line 2: JPY has no rate."_s;
        QTest::newRow("CSV, empty rate") << header + "06 February 2026, , 185.27, \n"
                                         << u"Line 2: USD has no rate."_s;
        QTest::newRow("CSV, word for a rate")
            << header + "06 February 2026, 1.1794, abc, \n"
            << u"Line 2: the rate of JPY, \u201Cabc\u201D, is not a number."_s;
        // "inf" and an overflowing "1e999" are refused as not a number rather than as outside the
        // band.
        QTest::newRow("CSV, infinite rate")
            << header + "06 February 2026, inf, 185.27, \n"
            << u"Line 2: the rate of USD, \u201Cinf\u201D, is not a number."_s;
        QTest::newRow("CSV, rate beyond the number range")
            << header + "06 February 2026, 1e999, 185.27, \n"
            << u"Line 2: the rate of USD, \u201C1e999\u201D, is not a number."_s;
        // Zero and negative values get the "greater than 0" message, kept apart from the band
        // message.
        QTest::newRow("CSV, zero rate")
            << header + "06 February 2026, 0, 185.27, \n"
            << u"Line 2: the rate of USD must be greater than 0, not \u201C0\u201D."_s;
        QTest::newRow("CSV, negative rate")
            << header + "06 February 2026, 1.1794, -185.27, \n"
            << u"Line 2: the rate of JPY must be greater than 0, not \u201C-185.27\u201D."_s;
        QTest::newRow("CSV, absurdly large rate")
            << header + "06 February 2026, 1e300, 185.27, \n"
            << u"Line 2: the rate of USD must be between 0.000001 and 1000000000, not \u201C1e300\u201D."_s;
        QTest::newRow("CSV, absurdly small rate")
            << header + "06 February 2026, 1.1794, 1e-300, \n"
            << u"Line 2: the rate of JPY must be between 0.000001 and 1000000000, not \u201C1e-300\u201D."_s;
        // The smallest positive double is above 0, so it fails only the band check.
        QTest::newRow("CSV, smallest number above 0")
            << header + "06 February 2026, 4.9e-324, 185.27, \n"
            << u"Line 2: the rate of USD must be between 0.000001 and 1000000000, not \u201C4.9e-324\u201D."_s;
        QTest::newRow("CSV, a second day")
            << header + "06 February 2026, 1.1794, 185.27, \n05 February 2026, 1, 2, \n"
            << u"Line 3: a daily rates file holds one line of rates; this one "
               u"holds more."_s;

        QTest::newRow("XML, another document")
            << QByteArray("<html>\n<body/></html>")
            << u"Line 1, element html: a rates file begins with gesmes:Envelope."_s;
        // Any document type declaration is refused at its own line, even one with a small internal
        // entity.
        QTest::newRow("XML, document type declaration")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE Envelope [<!ENTITY a \"aaaaaaaa\">]>\n<Envelope/>")
            << u"Line 2: a document type declaration has no place in a rates file."_s;
        // The daily reader names a daily file in this message; the history reader's version of it
        // names a history file.
        QTest::newRow("XML, no day") << xmlFile("")
                                     << u"No element Cube with a time was found: this is not a "
                                        u"daily rates file."_s;
        QTest::newRow("XML, a day without rates") << xmlFile("\t\t<Cube time='2026-02-06'>\n\t\t</Cube>\n")
                                                  << u"Line 5, element Cube: the day holds no rates."_s;
        QTest::newRow("XML, no such day")
            << xmlFile("\t\t<Cube time='2026-02-30'>\n")
            << u"Line 5, element Cube: the time \u201C2026-02-30\u201D is not a date."_s;
        // A rate Cube placed directly inside the outer Cube, with no timed day around it, is
        // refused on its own line.
        QTest::newRow("XML, rate outside a day")
            << xmlFile("\t\t<Cube currency='USD' rate='1.1794'/>\n")
            << u"Line 5, element Cube: the rate of \u201CUSD\u201D stands outside a Cube "
               u"with a time."_s;
        QTest::newRow("XML, two days")
            << xmlFile(
                   "\t\t<Cube time='2026-02-06'>\n\t\t\t<Cube currency='USD' rate='1.1794'/>\n\t\t</Cube>\n"
                   "\t\t<Cube time='2026-02-05'>\n\t\t\t<Cube currency='USD' rate='1.1798'/>\n\t\t</Cube>\n")
            << u"Line 8, element Cube: a second day of rates (\u201C2026-02-05\u201D); a daily rates file "
               u"holds "
               u"one day."_s;
        QTest::newRow("XML, rate attribute missing")
            << xmlFile("\t\t<Cube time='2026-02-06'>\n\t\t\t<Cube currency='USD'/>\n\t\t</Cube>\n")
            << u"Line 6, element Cube: USD has no rate."_s;
        QTest::newRow("XML, decimal comma")
            << xmlFile(
                   "\t\t<Cube time='2026-02-06'>\n\t\t\t<Cube currency='USD' rate='1,1794'/>\n\t\t</Cube>\n")
            << u"Line 6, element Cube: the rate of USD, \u201C1,1794\u201D, is not a number."_s;
        QTest::newRow("XML, negative rate")
            << xmlFile(
                   "\t\t<Cube time='2026-02-06'>\n\t\t\t<Cube currency='USD' rate='-1.1794'/>\n\t\t</Cube>\n")
            << u"Line 6, element Cube: the rate of USD must be greater than 0, not \u201C-1.1794\u201D."_s;
        QTest::newRow("XML, absurd rate")
            << xmlFile(
                   "\t\t<Cube time='2026-02-06'>\n\t\t\t<Cube currency='USD' rate='1e300'/>\n\t\t</Cube>\n")
            << u"Line 6, element Cube: the rate of USD must be between 0.000001 and 1000000000, "
               u"not \u201C1e300\u201D."_s;
        // One attribute over the limit is enough for refusal; this message names only the line,
        // not the element.
        QTest::newRow("XML, more attributes than the format has")
            << crowdedCube(ratesfile::maximumAttributes + 1)
            << u"Line 5: an element has more attributes than a rates file has."_s;
        // Twenty thousand attributes take about 189 000 bytes (100 000 for " a" and "=''" plus 88
        // 890 digits), under the size limit, so the attribute check has to catch them.
        QTest::newRow("XML, twenty thousand attributes")
            << crowdedCube(20000) << u"Line 5: an element has more attributes than a rates file has."_s;
        // A sound file padded with maximumSize spaces exceeds the limit by the length of its own
        // text and is refused although its start reads well.
        QTest::newRow("over the size limit")
            << QByteArray("Date, USD, \n06 February 2026, 1.1794, \n") +
                   QByteArray(ratesfile::maximumSize, ' ')
            << u"The file is larger than 256 kB; a daily rates file is about 2 kB."_s;
        QTest::newRow("XML, unknown code")
            << xmlFile("\t\t<Cube time='2026-02-06'>\n\t\t\t<Cube currency='XYZ' rate='2'/>\n\t\t</Cube>\n")
            << u"Line 6, element Cube: \u201CXYZ\u201D is not a currency code Exchange knows."_s;
        QTest::newRow("XML, cut off")
            << QByteArray(
                   "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\">\n<Cube>\n<Cube "
                   "time='2026-02-06'>\n<Cube currency='USD' rate='1.1794'/>\n")
            << u"Line 5, column 0: Premature end of document."_s;
    }

    void malformedFilesNameWhatIsWrong()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        QCOMPARE(problemOf(ratesfile::readRates(contents)), message);
    }

    // The XML reader takes time by the square of the attributes of one element: as many
    // as fit under the size limit took seconds, on the window's thread.
    void attributeBombIsRefusedAtOnce()
    {
        // Grows the count in steps of 1000 and keeps the largest file that still fits under
        // maximumSize, so the refusal cannot be a size refusal. Starting from 0 attributes covers
        // the case where even 1000 do not fit.
        QByteArray bomb = crowdedCube(0);
        for (int count = 1000; crowdedCube(count).size() <= ratesfile::maximumSize; count += 1000)
            bomb = crowdedCube(count);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(problemOf(ratesfile::readRates(bomb)),
                 u"Line 5: an element has more attributes than a rates file has."_s);
        // Reading must fail well within 500 ms.
        QCOMPARE_LT(timer.elapsed(), 500);
    }

    void filesOnDisk()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The QFile closes when the lambda returns, so the contents are on disk before readFile
        // opens the file.
        auto write = [&](const QString &name, const QByteArray &contents) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        };

        write(u"eurofxref.csv"_s, "Date, USD, \n06 February 2026, 1.1794, \n");
        const Reading sound = ratesfile::readFile(folder.filePath(u"eurofxref.csv"_s));
        QVERIFY2(std::holds_alternative<RateTable>(sound), qPrintable(problemOf(sound)));
        // The origin is the bare file name, not the full path that readFile was given.
        QCOMPARE(std::get<RateTable>(sound).origin, u"eurofxref.csv"_s);

        // Over the size limit is refused unread, even when the start of it is a sound file.
        write(u"large.csv"_s,
              "Date, USD, \n06 February 2026, 1.1794, \n" + QByteArray(ratesfile::maximumSize, ' '));
        QCOMPARE(problemOf(ratesfile::readFile(folder.filePath(u"large.csv"_s))),
                 u"The file is larger than 256 kB; a daily rates file is about 2 kB."_s);

        write(u"empty.xml"_s, "");
        QCOMPARE(problemOf(ratesfile::readFile(folder.filePath(u"empty.xml"_s))), u"The file is empty."_s);
        // Only the prefix is fixed; the rest of the message is the system's reason for failing to
        // open the file.
        QVERIFY(problemOf(ratesfile::readFile(folder.filePath(u"missing.csv"_s)))
                    .startsWith(u"The file could not be opened: "_s));
    }

    void historyIsReadOldestFirst()
    {
        const ratesfile::HistoryReading reading = ratesfile::readHistory(ratesfixtures::historyFile());
        const auto *days = std::get_if<ratesfile::History>(&reading);
        QVERIFY(days);
        QCOMPARE(days->size(), 4);
        QCOMPARE(days->first().date, QDate(2026, 12, 8));
        QCOMPARE(days->last(),
                 table(QDate(2026, 12, 11), {{u"USD"_s, 1.1712}, {u"JPY"_s, 181.25}, {u"GBP"_s, 0.8801}}));
        // The 9th holds only USD and GBP; its missing JPY is why the GBP-to-JPY series in the
        // rate-history test skips that day.
        QCOMPARE(days->at(1), table(QDate(2026, 12, 9), {{u"USD"_s, 1.1688}, {u"GBP"_s, 0.8790}}));

        // A daily file is a history of one day; the daily reader refuses a history.
        const ratesfile::HistoryReading daily = ratesfile::readHistory(ratesfixtures::dailyFile());
        // readHistory accepts a single-day file as a history of one day, while readXml refuses the
        // four-day history at the start of its second day.
        QCOMPARE(std::get<ratesfile::History>(daily).size(), 1);
        QCOMPARE(problemOf(ratesfile::readXml(ratesfixtures::historyFile())),
                 u"Line 13, element Cube: a second day of rates (\u201C2026-12-10\u201D); a daily rates file "
                 u"holds one day."_s);
    }

    void malformedHistoryNamesWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem");
        using ratesfixtures::xmlFile;
        const QDate day(2026, 12, 10);

        // The same date appearing twice is refused at the second occurrence.
        QTest::newRow("a day twice")
            << xmlFile({{day, {{"USD", "1.1650"}}}, {day, {{"USD", "1.1651"}}}})
            << u"Line 11, element Cube: the day \u201C2026-12-10\u201D is given twice."_s;
        // Every day is checked, not only the first: the bad rate on the second day is reported at
        // its own line.
        QTest::newRow("a bad rate on the second day")
            << xmlFile({{day.addDays(1), {{"USD", "1.1650"}}}, {day, {{"USD", "1.1651"}, {"JPY", "-3"}}}})
            << u"Line 13, element Cube: the rate of JPY must be greater than 0, not \u201C-3\u201D."_s;
        QTest::newRow("a day without rates") << xmlFile({{day.addDays(1), {{"USD", "1.1650"}}}, {day, {}}})
                                             << u"Line 11, element Cube: the day holds no rates."_s;
        // The history reader's wording for a file with no day differs from the daily reader's.
        QTest::newRow("no day at all") << xmlFile({})
                                       << u"No element Cube with a time was found: this is not a rates "
                                          u"history file."_s;
    }

    void malformedHistoryNamesWhatIsWrong()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        const ratesfile::HistoryReading reading = ratesfile::readHistory(contents);
        // A history that reads without a problem leaves found null, and the test fails at the
        // QVERIFY.
        const auto *found = std::get_if<ratesfile::Problem>(&reading);
        QVERIFY(found);
        QCOMPARE(found->message, problem);
    }
};

QTEST_GUILESS_MAIN(RatesFileTest)
#include "tst_ratesfile.moc"
