// The chart's data: a pair's rate over the days of a small history, cross rates through
// the euro included, and the trend in words for the accessible description.
#include "exchange/ratehistory.h"
#include "exchange/ratesfile.h"
#include "ratesfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;
using ratehistory::Point;

class RateHistoryTest : public QObject
{
    Q_OBJECT

private:
    // Reads the history fixture and takes its History alternative; std::get throws
    // std::bad_variant_access when the reading holds a Problem, so a broken fixture stops every
    // test that uses it instead of producing a misleading comparison.
    static ratesfile::History history()
    {
        const ratesfile::HistoryReading reading = ratesfile::readHistory(ratesfixtures::historyFile());
        return std::get<ratesfile::History>(reading);
    }

private slots:
    void seriesOfAPair_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<Point>>("points");
        const QDate day8(2026, 12, 8), day9(2026, 12, 9), day10(2026, 12, 10), day11(2026, 12, 11);

        // Every rate in a day is given per euro, so GBP to JPY on a day is that day's JPY rate
        // divided by its GBP rate, e.g. 180.10 / 0.8815 ≈ 204.3108 on the 8th. The 9th holds only
        // USD and GBP, so it yields no point.
        QTest::newRow("cross pair through the euro, the day without yen left out")
            << u"GBP"_s << u"JPY"_s
            << QList<Point>{{day8, 180.10 / 0.8815}, {day10, 182.40 / 0.8760}, {day11, 181.25 / 0.8801}};
        QTest::newRow("from the euro")
            << u"EUR"_s << u"USD"_s
            << QList<Point>{{day8, 1.1590}, {day9, 1.1688}, {day10, 1.1650}, {day11, 1.1712}};
        // Going to the euro takes the reciprocal of the day's rate, e.g. 1 / 1.1590 ≈ 0.8628128,
        // the figure the German description prints.
        QTest::newRow("to the euro") << u"USD"_s << u"EUR"_s
                                     << QList<Point>{{day8, 1 / 1.1590},
                                                     {day9, 1 / 1.1688},
                                                     {day10, 1 / 1.1650},
                                                     {day11, 1 / 1.1712}};
        // An empty series still carries both codes, which the test checks before it checks the
        // points.
        QTest::newRow("a currency no day holds") << u"EUR"_s << u"CHF"_s << QList<Point>{};
    }

    void seriesOfAPair()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<Point>, points);
        const ratehistory::Series series = ratehistory::pairSeries(history(), from, to);
        QCOMPARE(series.from, from);
        QCOMPARE(series.to, to);
        // The sizes are compared first so that at(i) on the series never runs past its end.
        QCOMPARE(series.points.size(), points.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            QCOMPARE(series.points.at(i).date, points.at(i).date);
            // QCOMPARE on doubles compares fuzzily, so a quotient computed here matches the
            // series' value even if the series derives it by another order of operations.
            QCOMPARE(series.points.at(i).value, points.at(i).value);
        }
    }

    // The high is the 10th at 182.40 / 0.8760 ≈ 208.2192 and the low the 8th at ≈ 204.3108. Where
    // values tie, as in the same-currency row of trendInWords, both high and low fall on the
    // earliest day.
    void highAndLowAreTheirFirstDays()
    {
        const ratehistory::Series series = ratehistory::pairSeries(history(), u"GBP"_s, u"JPY"_s);
        QCOMPARE(series.high().date, QDate(2026, 12, 10));
        QCOMPARE(series.low().date, QDate(2026, 12, 8));
        QCOMPARE(series.first().date, QDate(2026, 12, 8));
        QCOMPARE(series.last().date, QDate(2026, 12, 11));
    }

    void trendInWords_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("description");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);

        // The change is relative to the first value: (205.9425 − 204.3108) / 204.3108 ≈ 0.0080,
        // printed as 0.8%. Values carry seven significant digits, and dates use the locale's long
        // format.
        QTest::newRow("cross pair rose, United States")
            << u"GBP"_s << u"JPY"_s << us
            << u"GBP to JPY, 3 days from Tuesday, December 8, 2026 to Friday, December 11, 2026: rose 0.8%, "
               u"from 204.3108 to 205.9425. High 208.2192 on Thursday, December 10, 2026; low 204.3108 on "
               u"Tuesday, December 8, 2026."_s;
        // Only the numbers and dates follow the German locale (decimal comma, German day and month
        // names); the connecting words stay English. (0.8538251 − 0.8628128) / 0.8628128 ≈ −0.0104
        // gives "fell 1,0%".
        QTest::newRow("fell, German")
            << u"USD"_s << u"EUR"_s << german
            << u"USD to EUR, 4 days from Dienstag, 8. Dezember 2026 to Freitag, 11. Dezember 2026: fell "
               u"1,0%, "
               u"from 0,8628128 to 0,8538251. High 0,8628128 on Dienstag, 8. Dezember 2026; low 0,8538251 on "
               u"Freitag, 11. Dezember 2026."_s;
        // A currency against itself is 1 on every day the history has, so the trend reads "stayed
        // level". Because the values tie, both high and low fall on the first day.
        QTest::newRow("same currency both sides")
            << u"USD"_s << u"USD"_s << us
            << u"USD to USD, 4 days from Tuesday, December 8, 2026 to Friday, December 11, 2026: stayed "
               u"level, "
               u"from 1 to 1. High 1 on Tuesday, December 8, 2026; low 1 on Tuesday, December 8, 2026."_s;
        // With no points, the description drops the day count, dates and figures and says only
        // that no day holds both currencies.
        QTest::newRow("no day holds the pair")
            << u"CHF"_s << u"USD"_s << us << u"CHF to USD: no day of the history holds both currencies."_s;
    }

    void trendInWords()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QLocale, locale);
        QFETCH(QString, description);
        const ratehistory::Series series = ratehistory::pairSeries(history(), from, to);
        QCOMPARE(ratehistory::describe(series, locale, RegionalSettings::fromLocale(locale)), description);
    }
};

QTEST_GUILESS_MAIN(RateHistoryTest)
#include "tst_ratehistory.moc"
