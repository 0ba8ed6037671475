// The auto costs computation as data: the three writes in order, and where it stops.
#include "calc/household/autocosts.h"
#include "support/computationtesting.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AutoCostsEntries)

namespace
{

// In the order of the window's columns: cost, trade-in, miles a year, maintenance a
// year, then fuel per gallon, years owned, miles per gallon.
AutoCostsEntries car(const char *cost, const char *tradeIn, const char *miles, const char *maintenance,
                     const char *fuel, const char *years, const char *mpg)
{
    AutoCostsEntries entries;
    entries.costWithInterest = QString::fromUtf8(cost);
    entries.tradeInValue = QString::fromUtf8(tradeIn);
    entries.milesPerYear = QString::fromUtf8(miles);
    entries.maintenancePerYear = QString::fromUtf8(maintenance);
    entries.fuelPerGallon = QString::fromUtf8(fuel);
    entries.yearsOwned = QString::fromUtf8(years);
    entries.milesPerGallon = QString::fromUtf8(mpg);
    return entries;
}

} // namespace

class AutoCostsTest : public QObject
{
    Q_OBJECT

private slots:
    void completes_data();
    void completes();
    void stopsBeforeAnyAnswer_data();
    void stopsBeforeAnyAnswer();
    void stopsAfterEarlierAnswers_data();
    void stopsAfterEarlierAnswers();
};

void AutoCostsTest::completes_data()
{
    QTest::addColumn<AutoCostsEntries>("input");
    QTest::addColumn<Writes>("expected");

    QTest::newRow("five years at 25 MPG")
        << car("20000", "5000", "12000", "600", "1.50", "5", "25")
        << Writes{w("Label14", "$0.36"), w("Label12", "$3,600.00"), w("Label13", "$21,600.00")};
    // The actual cost comes from the unrounded 0.334797979... a mile, not from $0.33.
    QTest::newRow("six years at 22 MPG, actual cost from the unrounded cost per mile")
        << car("25000", "8000", "15000", "900", "1.89", "6", "22")
        << Writes{w("Label14", "$0.33"), w("Label12", "$7,731.82"), w("Label13", "$30,131.82")};
    QTest::newRow("trade-in above the cost: negative entries computed as they are")
        << car("5000", "20000", "12000", "600", "1.50", "5", "25")
        << Writes{w("Label14", "$-0.14"), w("Label12", "$3,600.00"), w("Label13", "$-8,400.00")};
    QTest::newRow("grouped cost reads as 20, units after numbers ignored")
        << car("20,000", "0", "10000 mi", "0", "2", "2 yrs", "20 mpg")
        << Writes{w("Label14", "$0.10"), w("Label12", "$2,000.00"), w("Label13", "$2,020.00")};
}

void AutoCostsTest::completes()
{
    QFETCH(AutoCostsEntries, input);
    QFETCH(Writes, expected);

    const Computation result = computeAutoCosts(input, unitedStates());
    QCOMPARE(result.writes, expected);
    QVERIFY(!result.failure);
}

void AutoCostsTest::stopsBeforeAnyAnswer_data()
{
    QTest::addColumn<AutoCostsEntries>("input");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty window meets the zero MPG first")
        << car("", "", "", "", "", "", "") << u"Text7"_s << u"MPG must not be 0."_s;
    QTest::newRow("zero MPG") << car("20000", "5000", "12000", "600", "1.50", "5", "0") << u"Text7"_s
                              << u"MPG must not be 0."_s;
    QTest::newRow("zero miles a year") << car("20000", "5000", "0", "600", "1.50", "5", "25") << u"Text3"_s
                                       << u"Miles Driven Each Year must not be 0."_s;
    QTest::newRow("zero years") << car("20000", "5000", "12000", "600", "1.50", "", "25") << u"Text5"_s
                                << u"Years Owned must not be 0."_s;
    QTest::newRow("miles over the years below the smallest double")
        << car("20000", "5000", "1E-200", "0", "1.50", "1E-200", "25") << u"Text5"_s
        << u"The mileage over the years owned is too small."_s;
    QTest::newRow("cost beyond the double range") << car("1E309", "5000", "12000", "600", "1.50", "5", "25")
                                                  << u"Text1"_s << u"Cost of Auto w/Interest is too large."_s;
    QTest::newRow("cost net of the trade-in beyond the double range")
        << car("1.7E308", "-1.7E308", "12000", "600", "1.50", "5", "25") << u"Text1"_s
        << u"The cost net of the trade-in value is too large."_s;
    QTest::newRow("fuel per mile beyond the double range")
        << car("20000", "5000", "12000", "600", "1E300", "5", "1E-300") << u"Text7"_s
        << u"The fuel cost per mile is too large."_s;
}

void AutoCostsTest::stopsBeforeAnyAnswer()
{
    QFETCH(AutoCostsEntries, input);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const Computation result = computeAutoCosts(input, unitedStates());
    QCOMPARE(result.writes, Writes{});
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, field);
    QCOMPARE(result.failure->message, message);
}

void AutoCostsTest::stopsAfterEarlierAnswers_data()
{
    QTest::addColumn<AutoCostsEntries>("input");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    // No fuel a mile, but the gallons over 1E10 miles at 1E-300 MPG overflow.
    QTest::newRow("fuel over the years beyond the double range")
        << car("20000", "0", "1E5", "600", "0", "1E5", "1E-300") << QStringList{u"Label14"_s} << u"Text7"_s
        << u"The fuel used over the years owned is too large."_s;
    // 1E308 a mile over 2 miles.
    QTest::newRow("actual cost beyond the double range")
        << car("1E308", "0", "2", "1E308", "1", "1", "1") << QStringList{u"Label14"_s, u"Label12"_s}
        << u"Text1"_s << u"Actual Cost is too large."_s;
}

void AutoCostsTest::stopsAfterEarlierAnswers()
{
    QFETCH(AutoCostsEntries, input);
    QFETCH(QStringList, written);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const Computation result = computeAutoCosts(input, unitedStates());
    QStringList targets;
    for (const Write &write : result.writes)
        targets << write.target;
    QCOMPARE(targets, written);
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, field);
    QCOMPARE(result.failure->message, message);
}

QTEST_APPLESS_MAIN(AutoCostsTest)
#include "tst_autocosts.moc"
