// The home loan computation as data: every write in order, and where it stops.
#include "calc/household/homeloan.h"
#include "support/computationtesting.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

HomeLoanEntries entries(const char *perYear, const char *years, const char *interest, const char *principal)
{
    return {QString::fromUtf8(perYear), QString::fromUtf8(years), QString::fromUtf8(interest),
            QString::fromUtf8(principal)};
}

} // namespace

class HomeLoanTest : public QObject
{
    Q_OBJECT

private slots:
    void completes_data();
    void completes();
    void paymentCount_data();
    void paymentCount();
    void stops_data();
    void stops();
    void calculateAgainGivesTheSame();
};

void HomeLoanTest::completes_data()
{
    QTest::addColumn<HomeLoanEntries>("input");
    QTest::addColumn<Writes>("expected");

    QTest::newRow("30 years at 8 percent, intermediate texts read back")
        << entries("12", "30", "8.0", "100000")
        << Writes{w("lblNumPay2", "360"),
                  w("lblMonthlyPay", "733.764573879378"),
                  w("lblTotalDue", "264155.246596576"),
                  w("lblTotalInterest", "164155.246596576"),
                  w("lblTotalInterest", "$164,155.25"),
                  w("lblTotalDue", "$264,155.25"),
                  w("lblMonthlyPay", "$733.76"),
                  w("txtPrinciple", "$100,000.00")};
    QTest::newRow("15 years at 6.5 percent") << entries("12", "15", "6.5", "250000")
                                             << Writes{w("lblNumPay2", "180"),
                                                       w("lblMonthlyPay", "2177.76841324341"),
                                                       w("lblTotalDue", "391998.314383814"),
                                                       w("lblTotalInterest", "141998.314383814"),
                                                       w("lblTotalInterest", "$141,998.31"),
                                                       w("lblTotalDue", "$391,998.31"),
                                                       w("lblMonthlyPay", "$2,177.77"),
                                                       w("txtPrinciple", "$250,000.00")};
    QTest::newRow("1 year at 12 percent") << entries("12", "1", "12", "1200")
                                          << Writes{w("lblNumPay2", "12"),
                                                    w("lblMonthlyPay", "106.61854641401"),
                                                    w("lblTotalDue", "1279.42255696812"),
                                                    w("lblTotalInterest", "79.42255696812"),
                                                    w("lblTotalInterest", "$79.42"),
                                                    w("lblTotalDue", "$1,279.42"),
                                                    w("lblMonthlyPay", "$106.62"),
                                                    w("txtPrinciple", "$1,200.00")};
    // The rate per period stays I / 1200 however many payments a year there are.
    QTest::newRow("26 payments a year, still at the monthly rate")
        << entries("26", "30", "8.0", "100000")
        << Writes{w("lblNumPay2", "780"),
                  w("lblMonthlyPay", "670.429511395713"),
                  w("lblTotalDue", "522935.018888656"),
                  w("lblTotalInterest", "422935.018888656"),
                  w("lblTotalInterest", "$422,935.02"),
                  w("lblTotalDue", "$522,935.02"),
                  w("lblMonthlyPay", "$670.43"),
                  w("txtPrinciple", "$100,000.00")};
    QTest::newRow("principal typed with digit grouping and blanks around")
        << entries("12", "30", " 8.0 ", " 100,000 ")
        << Writes{w("lblNumPay2", "360"),
                  w("lblMonthlyPay", "733.764573879378"),
                  w("lblTotalDue", "264155.246596576"),
                  w("lblTotalInterest", "164155.246596576"),
                  w("lblTotalInterest", "$164,155.25"),
                  w("lblTotalDue", "$264,155.25"),
                  w("lblMonthlyPay", "$733.76"),
                  w("txtPrinciple", "$100,000.00")};
}

void HomeLoanTest::completes()
{
    QFETCH(HomeLoanEntries, input);
    QFETCH(Writes, expected);

    const Computation result = computeHomeLoan(input, unitedStates());
    QCOMPARE(result.writes, expected);
    QVERIFY(!result.failure);
}

void HomeLoanTest::paymentCount_data()
{
    QTest::addColumn<QString>("perYear");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("count");

    // Both entries are read leniently: anything after the number is ignored.
    QTest::newRow("2.5 years monthly") << u"12"_s << u"2.5"_s << u"30"_s;
    QTest::newRow("years with a unit after them") << u"12"_s << u"30 yrs"_s << u"360"_s;
    QTest::newRow("payments per year in hexadecimal") << u"&HC"_s << u"30"_s << u"360"_s;
    QTest::newRow("grouped years stop at the comma") << u"12"_s << u"1,000"_s << u"12"_s;
    QTest::newRow("fractional count kept in plain text") << u"12"_s << u"2.55"_s << u"30.6"_s;
}

void HomeLoanTest::paymentCount()
{
    QFETCH(QString, perYear);
    QFETCH(QString, years);
    QFETCH(QString, count);

    const Computation result = computeHomeLoan({perYear, years, u"8.0"_s, u"100000"_s}, unitedStates());
    QVERIFY(!result.writes.isEmpty());
    QCOMPARE(result.writes.first(), (Write{u"lblNumPay2"_s, count}));
}

void HomeLoanTest::stops_data()
{
    QTest::addColumn<HomeLoanEntries>("input");
    QTest::addColumn<Writes>("expected");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    QTest::newRow("opening defaults: zero years meet the zero divisor")
        << entries("12", "0", "8.0", "0") << Writes{w("lblNumPay2", "0")} << u"txtYear"_s
        << u"Number of Years must not be 0."_s;
    QTest::newRow("after Clear: empty interest fails its strict reading")
        << entries("", "", "", "") << Writes{w("lblNumPay2", "0")} << u"txtInterest"_s
        << u"Interest is not a number."_s;
    QTest::newRow("interest with a letter in it")
        << entries("12", "30", "8x", "100000") << Writes{w("lblNumPay2", "360")} << u"txtInterest"_s
        << u"Interest is not a number."_s;
    QTest::newRow("principal with a second decimal separator")
        << entries("12", "30", "8", "1.2.3") << Writes{w("lblNumPay2", "360")} << u"txtPrinciple"_s
        << u"Principle is not a number."_s;
    // The principal is read (step 6) before the divisor is used (step 7).
    QTest::newRow("empty principal with zero years fails at the principal")
        << entries("12", "0", "8", "") << Writes{w("lblNumPay2", "0")} << u"txtPrinciple"_s
        << u"Principle is not a number."_s;
    QTest::newRow("zero payments per year")
        << entries("0", "30", "8", "100000") << Writes{w("lblNumPay2", "0")} << u"txtMonth"_s
        << u"Payments per Year must not be 0."_s;
    QTest::newRow("zero rate") << entries("12", "30", "0", "100000") << Writes{w("lblNumPay2", "360")}
                               << u"txtInterest"_s << u"Interest must not be 0."_s;
    QTest::newRow("rate too small to change 1 + I / 1200")
        << entries("12", "30", "1E-14", "100000") << Writes{w("lblNumPay2", "360")} << u"txtInterest"_s
        << u"Interest is too small to compute a payment."_s;
    QTest::newRow("negative base with a fractional number of payments")
        << entries("12", "2.55", "-3600", "1000") << Writes{w("lblNumPay2", "30.6")} << u"txtInterest"_s
        << u"Interest below -1200 needs a whole Number of Payments."_s;
    QTest::newRow("growth beyond the double range")
        << entries("12", "1E10", "8", "1000") << Writes{w("lblNumPay2", "120000000000")} << u"txtYear"_s
        << u"Number of Payments is too large for this Interest."_s;
    QTest::newRow("payments per year beyond the double range")
        << entries("1E309", "30", "8", "1000") << Writes{} << u"txtMonth"_s
        << u"Payments per Year is too large."_s;
    QTest::newRow("years beyond the double range") << entries("12", "-2D400", "8", "1000") << Writes{}
                                                   << u"txtYear"_s << u"Number of Years is too large."_s;
    QTest::newRow("number of payments beyond the double range")
        << entries("1E200", "1E200", "8", "1000") << Writes{} << u"txtYear"_s
        << u"Number of Payments is too large."_s;
    QTest::newRow("monthly payment beyond the double range")
        << entries("12", "30", "8", "1E+307") << Writes{w("lblNumPay2", "360")} << u"txtPrinciple"_s
        << u"Monthly Payment is too large for this Principle and Interest."_s;
    QTest::newRow("total due beyond the double range")
        << entries("12", "100", "0.5", "1.7E+308")
        << Writes{w("lblNumPay2", "1200"), w("lblMonthlyPay", "1.8005140225744E+305")} << u"txtPrinciple"_s
        << u"Total Due is too large."_s;
}

void HomeLoanTest::stops()
{
    QFETCH(HomeLoanEntries, input);
    QFETCH(Writes, expected);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const Computation result = computeHomeLoan(input, unitedStates());
    QCOMPARE(result.writes, expected);
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, field);
    QCOMPARE(result.failure->message, message);
}

void HomeLoanTest::calculateAgainGivesTheSame()
{
    const RegionalSettings settings = unitedStates();
    HomeLoanEntries input = entries("12", "30", "8.0", "100000");
    const Computation first = computeHomeLoan(input, settings);
    QCOMPARE(first.writes.last().target, u"txtPrinciple"_s);

    input.principal = first.writes.last().text; // the rewritten principal, "$100,000.00"
    const Computation second = computeHomeLoan(input, settings);
    QCOMPARE(second.writes, first.writes);
    QVERIFY(!second.failure);
}

QTEST_APPLESS_MAIN(HomeLoanTest)
#include "tst_homeloan.moc"
