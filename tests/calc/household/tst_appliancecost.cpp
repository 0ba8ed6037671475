// The appliance cost computation as data: its one write, and where it stops.
#include "calc/household/appliancecost.h"
#include "support/computationtesting.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ApplianceCostEntries)

class ApplianceCostTest : public QObject
{
    Q_OBJECT

private slots:
    void completes_data();
    void completes();
    void stops_data();
    void stops();
};

void ApplianceCostTest::completes_data()
{
    QTest::addColumn<ApplianceCostEntries>("input");
    QTest::addColumn<QString>("costPerMonth");

    // Price, watts, charge per kilowatt-hour, hours a month.
    QTest::newRow("4.32 of energy and 2.777... of price")
        << ApplianceCostEntries{u"500"_s, u"1200"_s, u"0.12"_s, u"30"_s} << u"$7.10"_s;
    QTest::newRow("6.30 of energy and 5.00 of price")
        << ApplianceCostEntries{u"900"_s, u"700"_s, u"0.09"_s, u"100"_s} << u"$11.30"_s;
    QTest::newRow("all empty") << ApplianceCostEntries{} << u"$0.00"_s;
    // Any one entry missing from the energy leaves the price alone: swapped fields show.
    QTest::newRow("price only, over 180 months")
        << ApplianceCostEntries{u"1800"_s, u""_s, u"0.1"_s, u"10"_s} << u"$10.00"_s;
    QTest::newRow("energy only") << ApplianceCostEntries{u""_s, u"1500"_s, u"0.2"_s, u"10"_s} << u"$3.00"_s;
    QTest::newRow("grouped price reads as 1")
        << ApplianceCostEntries{u"1,299"_s, u""_s, u""_s, u""_s} << u"$0.01"_s;
    QTest::newRow("grouped answer") << ApplianceCostEntries{u"0"_s, u"5000"_s, u"0.5"_s, u"720"_s}
                                    << u"$1,800.00"_s;
}

void ApplianceCostTest::completes()
{
    QFETCH(ApplianceCostEntries, input);
    QFETCH(QString, costPerMonth);

    const Computation result = computeApplianceCost(input, unitedStates());
    QCOMPARE(result.writes, (Writes{{u"Label1"_s, costPerMonth}}));
    QVERIFY(!result.failure);
}

void ApplianceCostTest::stops_data()
{
    QTest::addColumn<ApplianceCostEntries>("input");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    QTest::newRow("wattage beyond the double range")
        << ApplianceCostEntries{u"500"_s, u"1E309"_s, u"0.12"_s, u"30"_s} << u"Text2"_s
        << u"Wattage is too large."_s;
    QTest::newRow("energy charge beyond the double range")
        << ApplianceCostEntries{u"500"_s, u"1200"_s, u"1E999"_s, u"30"_s} << u"Text3"_s
        << u"kwh Energy Charge is too large."_s;
    QTest::newRow("hours beyond the double range")
        << ApplianceCostEntries{u"500"_s, u"1200"_s, u"0.12"_s, u"-1E400"_s} << u"Text4"_s
        << u"Hours Used per Month is too large."_s;
    QTest::newRow("energy per month beyond the double range")
        << ApplianceCostEntries{u"500"_s, u"1000"_s, u"1E300"_s, u"1E300"_s} << u"Text4"_s
        << u"The energy charge per month is too large."_s;
    QTest::newRow("price beyond the double range")
        << ApplianceCostEntries{u"1E309"_s, u"1200"_s, u"0.12"_s, u"30"_s} << u"Text1"_s
        << u"Appliance Cost is too large."_s;
    QTest::newRow("sum beyond the double range")
        << ApplianceCostEntries{u"1.7E308"_s, u"1000"_s, u"1.79E308"_s, u"1"_s} << u"Text1"_s
        << u"Cost per Month is too large."_s;
}

void ApplianceCostTest::stops()
{
    QFETCH(ApplianceCostEntries, input);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const Computation result = computeApplianceCost(input, unitedStates());
    QCOMPARE(result.writes, Writes{});
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, field);
    QCOMPARE(result.failure->message, message);
}

QTEST_APPLESS_MAIN(ApplianceCostTest)
#include "tst_appliancecost.moc"
