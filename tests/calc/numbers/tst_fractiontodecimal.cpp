// Fraction to decimal as data: the quotient's text, and where it stops.
#include "calc/numbers/fractiontodecimal.h"

#include <QTest>

using namespace Qt::StringLiterals;

class FractionToDecimalTest : public QObject
{
    Q_OBJECT

private slots:
    void quotient_data();
    void quotient();
    void stops_data();
    void stops();
};

void FractionToDecimalTest::quotient_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("one eighth") << u"1"_s << u"8"_s << us << u"0.125"_s;
    QTest::newRow("one third, 15 digits") << u"1"_s << u"3"_s << us << u"0.333333333333333"_s;
    QTest::newRow("two thirds, last digit rounded up") << u"2"_s << u"3"_s << us << u"0.666666666666667"_s;
    QTest::newRow("22 over 7") << u"22"_s << u"7"_s << us << u"3.14285714285714"_s;
    QTest::newRow("7 over 2") << u"7"_s << u"2"_s << us << u"3.5"_s;
    QTest::newRow("negative numerator") << u"-3"_s << u"4"_s << us << u"-0.75"_s;
    QTest::newRow("empty numerator reads 0") << u""_s << u"4"_s << us << u"0"_s;
    QTest::newRow("decimals on both sides") << u"1.5"_s << u"0.5"_s << us << u"3"_s;
    QTest::newRow("grouping comma ends the numerator") << u"3,000"_s << u"4"_s << us << u"0.75"_s;
    QTest::newRow("zero over a negative is 0, not -0") << u"0"_s << u"-5"_s << us << u"0"_s;
    QTest::newRow("exponents and trailing letters") << u"2e3 apples"_s << u"8D-1"_s << us << u"2500"_s;
    QTest::newRow("tiny quotient in exponent form") << u"1"_s << u"100000"_s << us << u"1E-05"_s;
    QTest::newRow("German answer has a decimal comma, entries read with a point")
        << u"1.5"_s << u"4"_s << QLocale(QLocale::German, QLocale::Germany) << u"0,375"_s;
}

void FractionToDecimalTest::quotient()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    const Computation result =
        computeFractionToDecimal(numerator, denominator, RegionalSettings::fromLocale(locale));
    QVERIFY(!result.failure);
    QCOMPARE(result.writes, QList<Write>{Write({u"Label3"_s, expected})});
}

void FractionToDecimalTest::stops_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    const QString zero = u"Denominator must not be 0."_s;
    QTest::newRow("zero denominator") << u"1"_s << u"0"_s << u"Text2"_s << zero;
    QTest::newRow("empty denominator") << u"1"_s << u""_s << u"Text2"_s << zero;
    QTest::newRow("denominator without a leading number") << u"1"_s << u"$4"_s << u"Text2"_s << zero;
    QTest::newRow("negative zero denominator") << u"1"_s << u"-0.0"_s << u"Text2"_s << zero;
    QTest::newRow("zero over zero") << u"0"_s << u"0"_s << u"Text2"_s << zero;
    QTest::newRow("numerator beyond the double range")
        << u"1e999"_s << u"2"_s << u"Text1"_s << u"Numerator is too large."_s;
    QTest::newRow("denominator beyond the double range")
        << u"1"_s << u"-1e400"_s << u"Text2"_s << u"Denominator is too large."_s;
    QTest::newRow("quotient beyond the double range")
        << u"1e300"_s << u"1e-300"_s << u"Text2"_s << u"The decimal value is too large to show."_s;
}

void FractionToDecimalTest::stops()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const Computation result = computeFractionToDecimal(
        numerator, denominator,
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    QVERIFY(result.writes.isEmpty());
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, field);
    QCOMPARE(result.failure->message, message);
}

QTEST_APPLESS_MAIN(FractionToDecimalTest)
#include "tst_fractiontodecimal.moc"
