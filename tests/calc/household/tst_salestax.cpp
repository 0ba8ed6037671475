// The sales tax computation as data: both writes in order, and where it stops.
#include "calc/household/salestax.h"
#include "support/computationtesting.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SalesTaxEntries)

class SalesTaxTest : public QObject
{
    Q_OBJECT

private slots:
    void completes_data();
    void completes();
    void stops_data();
    void stops();
};

void SalesTaxTest::completes_data()
{
    QTest::addColumn<SalesTaxEntries>("input");
    QTest::addColumn<Writes>("expected");

    // Total cost is written before total tax.
    QTest::newRow("19.99 at 6.5 percent, tax 1.29935 rounds up")
        << SalesTaxEntries{u"19.99"_s, u"6.5"_s} << Writes{w("Label6", "$21.29"), w("Label5", "$1.30")};
    QTest::newRow("1 at 8.25 percent")
        << SalesTaxEntries{u"1"_s, u"8.25"_s} << Writes{w("Label6", "$1.08"), w("Label5", "$0.08")};
    QTest::newRow("100 at 7 percent")
        << SalesTaxEntries{u"100"_s, u"7"_s} << Writes{w("Label6", "$107.00"), w("Label5", "$7.00")};
    QTest::newRow("empty rate: no tax")
        << SalesTaxEntries{u"19.99"_s, u""_s} << Writes{w("Label6", "$19.99"), w("Label5", "$0.00")};
    QTest::newRow("both empty") << SalesTaxEntries{} << Writes{w("Label6", "$0.00"), w("Label5", "$0.00")};
    // The comma ends the number, so the price is 1; 0.065 and 1.065 round half up.
    QTest::newRow("grouped price reads as 1")
        << SalesTaxEntries{u"1,299"_s, u"6.5"_s} << Writes{w("Label6", "$1.07"), w("Label5", "$0.07")};
    QTest::newRow("grouped total cost, units after the numbers")
        << SalesTaxEntries{u"1234.56 dollars"_s, u"8.875%"_s}
        << Writes{w("Label6", "$1,344.13"), w("Label5", "$109.57")};
    QTest::newRow("negative price, dollar sign before the minus")
        << SalesTaxEntries{u"-10"_s, u"5"_s} << Writes{w("Label6", "$-10.50"), w("Label5", "$-0.50")};
}

void SalesTaxTest::completes()
{
    QFETCH(SalesTaxEntries, input);
    QFETCH(Writes, expected);

    const Computation result = computeSalesTax(input, unitedStates());
    QCOMPARE(result.writes, expected);
    QVERIFY(!result.failure);
}

void SalesTaxTest::stops_data()
{
    QTest::addColumn<SalesTaxEntries>("input");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    QTest::newRow("rate beyond the double range")
        << SalesTaxEntries{u"10"_s, u"1E309"_s} << u"Text2"_s << u"% Sales Tax is too large."_s;
    QTest::newRow("price beyond the double range")
        << SalesTaxEntries{u"-2D400"_s, u"5"_s} << u"Text1"_s << u"Price of Item is too large."_s;
    QTest::newRow("tax beyond the double range")
        << SalesTaxEntries{u"1E308"_s, u"1E300"_s} << u"Text1"_s << u"Total Tax is too large."_s;
    // The tax itself fits; the price with the tax does not, and nothing is written.
    QTest::newRow("total cost beyond the double range")
        << SalesTaxEntries{u"1.7E308"_s, u"50"_s} << u"Text1"_s << u"Total Cost is too large."_s;
}

void SalesTaxTest::stops()
{
    QFETCH(SalesTaxEntries, input);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const Computation result = computeSalesTax(input, unitedStates());
    QCOMPARE(result.writes, Writes{});
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, field);
    QCOMPARE(result.failure->message, message);
}

QTEST_APPLESS_MAIN(SalesTaxTest)
#include "tst_salestax.moc"
