#include "engines/clsmath.h"
#include "engines/fractionwalk.h"
#include "support/unitfractionwalk.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

class TestClsMath : public QObject
{
    Q_OBJECT

private slots:
    void num2Frac_data();
    void num2Frac();
    void num2FracErrors_data();
    void num2FracErrors();
    void num2FracGerman_data();
    void num2FracGerman();
    void separatorTooLong();
    void cFrac2_data();
    void cFrac2();
    void cFrac2BeyondTheRange_data();
    void cFrac2BeyondTheRange();
    void fastWalkMatchesUnitWalk_data();
    void fastWalkMatchesUnitWalk();
    void longWalks_data();
    void longWalks();

private:
    const RegionalSettings unitedStates =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const RegionalSettings german = RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
};

void TestClsMath::num2Frac_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("repeating");
    QTest::addColumn<QString>("expected");

    QTest::newRow("quarter keeps the leading space") << 0.25 << 0 << u" 1/4"_s;
    QTest::newRow("mixed eighths") << 3.125 << 0 << u"3 1/8"_s;
    QTest::newRow("mixed half") << 12.5 << 0 << u"12 1/2"_s;
    QTest::newRow("twentieths") << 1.05 << 0 << u"1 1/20"_s;
    QTest::newRow("nine decimals") << 0.123456789 << 0 << u" 123456789/1000000000"_s;
    QTest::newRow("whole number unchanged") << 5.0 << 0 << u"5"_s;
    QTest::newRow("another whole number") << 46.0 << 0 << u"46"_s;
    QTest::newRow("large whole number in exponent form") << 1e20 << 0 << u"1E+20"_s;
    QTest::newRow("negative keeps the sign on the whole part") << -3.25 << 0 << u"-3 1/4"_s;
    QTest::newRow("negative below one keeps -0") << -0.5 << 0 << u"-0 1/2"_s;
    QTest::newRow("negative repeat count means none") << 0.25 << -3 << u" 1/4"_s;
    QTest::newRow("third, one repeating digit") << 0.333 << 1 << u" 1/3"_s;
    QTest::newRow("sixth, one repeating digit") << 0.1666 << 1 << u" 1/6"_s;
    QTest::newRow("eleventh, two repeating digits") << 0.09 << 2 << u" 1/11"_s;
    QTest::newRow("seventh, six repeating digits") << 2.142857 << 6 << u"2 1/7"_s;
    QTest::newRow("nine repeating is one") << 0.9 << 1 << u" 1/1"_s;
    QTest::newRow("digits padded before repeating") << 0.5 << 2 << u" 50/99"_s;
    QTest::newRow("negative with repeating digits") << -1.333 << 1 << u"-1 1/3"_s;
    QTest::newRow("nine repeating digits") << 0.123456789 << 9 << u" 13717421/111111111"_s;
}

void TestClsMath::num2Frac()
{
    QFETCH(double, value);
    QFETCH(int, repeating);
    QFETCH(QString, expected);
    QCOMPARE(clsMath(unitedStates).Num2Frac(value, qint16(repeating)), expected);
}

void TestClsMath::num2FracErrors_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("repeating");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ten decimals overflow the power of ten") << 0.1234567891 << 0 << u"#Error 6"_s;
    QTest::newRow("exponent form, digits overflow") << 1.5e20 << 0 << u"#Error 6"_s;
    QTest::newRow("exponent form, digits read as zero") << 1.5e-20 << 0 << u"#Error 11"_s;
    QTest::newRow("small number in exponent form reads as zero") << 0.00001234 << 0 << u"#Error 11"_s;
    QTest::newRow("ten repeating digits") << 0.5 << 10 << u"#Error 6"_s;
    QTest::newRow("largest repeat count") << 0.5 << 32767 << u"#Error 6"_s;
    QTest::newRow("exponent form cannot repeat") << 1.5e20 << 1 << u"#Error 6"_s;
    QTest::newRow("small exponent form cannot repeat") << 1.5e-20 << 2 << u"#Error 6"_s;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << u"#Error 6"_s;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1 << u"#Error 6"_s;
}

void TestClsMath::num2FracErrors()
{
    QFETCH(double, value);
    QFETCH(int, repeating);
    QFETCH(QString, expected);
    QCOMPARE(clsMath(unitedStates).Num2Frac(value, qint16(repeating)), expected);
}

// The number's text carries the regional separator, and that is where it splits.
void TestClsMath::num2FracGerman_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("repeating");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mixed eighths, decimal comma") << 3.125 << 0 << u"3 1/8"_s;
    QTest::newRow("negative, decimal comma") << -0.5 << 0 << u"-0 1/2"_s;
    QTest::newRow("third, one repeating digit, decimal comma") << 0.333 << 1 << u" 1/3"_s;
    QTest::newRow("whole number, decimal comma") << 1234.0 << 0 << u"1234"_s;
}

void TestClsMath::num2FracGerman()
{
    QFETCH(double, value);
    QFETCH(int, repeating);
    QFETCH(QString, expected);
    QCOMPARE(clsMath(german).Num2Frac(value, qint16(repeating)), expected);
}

// A separator that is more than one character cannot be told by its code.
void TestClsMath::separatorTooLong()
{
    RegionalSettings settings = unitedStates;
    settings.decimalSeparator = u"::"_s;
    QCOMPARE(clsMath(settings).Num2Frac(3.125, 0), u"#Error 5"_s);
}

void TestClsMath::cFrac2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    QTest::newRow("one") << 1.0 << u"1/1"_s;
    QTest::newRow("negative whole") << -2.0 << u"-2/1"_s;
    QTest::newRow("half") << 0.5 << u"1/2"_s;
    QTest::newRow("improper") << 2.5 << u"5/2"_s;
    QTest::newRow("three quarters") << 0.75 << u"3/4"_s;
    QTest::newRow("negative eighth") << -0.125 << u"-1/8"_s;
    QTest::newRow("thousandths") << 0.333 << u"333/1000"_s;
    QTest::newRow("one third") << 1.0 / 3.0 << u"1/3"_s;
    QTest::newRow("close to pi") << 3.14159 << u"314159/100000"_s;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"#Error 5"_s;
}

void TestClsMath::cFrac2()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(clsMath(unitedStates).CFrac2(value), expected);
}

// Numerator and denominator stop at 2147483647: the closest fraction reached.
void TestClsMath::cFrac2BeyondTheRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("beyond the largest numerator") << 1e12 << u"2147483647/1"_s;
    QTest::newRow("negative, far beyond") << -1e300 << u"-2147483647/1"_s;
    QTest::newRow("infinity") << infinity << u"2147483647/1"_s;
    QTest::newRow("negative infinity") << -infinity << u"-2147483647/1"_s;
    QTest::newRow("below the smallest fraction") << 1e-12 << u"1/2147483647"_s;
    QTest::newRow("negative, smallest double")
        << -std::numeric_limits<double>::denorm_min() << u"-1/2147483647"_s;
}

void TestClsMath::cFrac2BeyondTheRange()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(clsMath(unitedStates).CFrac2(value), expected);
}

// The walk taken a run at a time lands where the one-unit walk lands: values just
// inside and just outside the tolerance of a fraction, zigzags, long runs, and
// fractions whose quotient rounds onto the value.
void TestClsMath::fastWalkMatchesUnitWalk_data()
{
    QTest::addColumn<double>("value");

    const double tolerance = fractionwalk::tolerance;
    const auto ulps = [](double value, int count) {
        for (; count > 0; --count)
            value = std::nextafter(value, 2 * value);
        for (; count < 0; ++count)
            value = std::nextafter(value, 0.0);
        return value;
    };
    QTest::newRow("one third") << 1.0 / 3.0;
    QTest::newRow("thousandths") << 0.333;
    QTest::newRow("close to pi, 414157 steps") << 3.14159;
    QTest::newRow("square root of 2") << std::sqrt(2.0);
    QTest::newRow("golden ratio, a zigzag") << (1 + std::sqrt(5.0)) / 2;
    QTest::newRow("hundred-thousandth, one long run") << 0.00001;
    QTest::newRow("whole number, one long run") << 1234567.0;
    QTest::newRow("just below one") << 0.999999;
    QTest::newRow("large with a half") << 100000.5;
    QTest::newRow("a seventh plus the tolerance, 1 ulp less") << ulps(1.0 / 7 + tolerance, -1);
    QTest::newRow("two thirds minus the tolerance, 1 ulp more") << ulps(2.0 / 3 - tolerance, 1);
    QTest::newRow("a third plus the tolerance, 1 ulp less") << ulps(1.0 / 3 + tolerance, -1);
    QTest::newRow("355/113 plus 0.999 tolerance") << 355.0 / 113 + 0.999 * tolerance;
    QTest::newRow("units in the last place above 5/9") << ulps(5.0 / 9, 3);
    QTest::newRow("units in the last place below 9/5") << ulps(9.0 / 5, -3);
    QTest::newRow("large whole number plus the tolerance") << 987654.0 + tolerance;
    QTest::newRow("pi to 15 digits") << 3.14159265358979;
    QTest::newRow("e to 15 digits") << 2.71828182845905;
}

void TestClsMath::fastWalkMatchesUnitWalk()
{
    QFETCH(double, value);
    const std::optional<fractionwalk::Fraction> unit = unitWalk(value, 3000000);
    QVERIFY(unit);
    const fractionwalk::Fraction fast = fractionwalk::walkTowards(value);
    QCOMPARE(fast.numerator, unit->numerator);
    QCOMPARE(fast.denominator, unit->denominator);
}

// Walks of billions of steps, with the answer that the one-unit walk gave once
// (seconds each, too long to repeat here): most stop at the 32-bit bound and
// answer the closest fraction they passed.
void TestClsMath::longWalks_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("just above one, a zigzag") << 1.00000000002 << u"1/1"_s;
    QTest::newRow("just below one, a zigzag") << 0.99999999998 << u"1/1"_s;
    QTest::newRow("between two halves at the bound") << 1073741823.7 << u"2147483647/2"_s;
    QTest::newRow("just below the largest numerator") << 2147483646.6 << u"2147483647/1"_s;
    QTest::newRow("closest passed is a numerator run's end") << 54321.123456789 << u"4400011/81"_s;
    QTest::newRow("closest passed has a small denominator") << 7777777.77777 << u"70000000/9"_s;
    QTest::newRow("whole plus the golden section, the most runs")
        << 6841.6180339887496 << u"1343816931/196418"_s;
    QTest::newRow("tenths, 123456797 steps") << 12345678.9 << u"123456789/10"_s;
    QTest::newRow("near the smallest fraction") << 4.7e-10 << u"1/2083333334"_s;
    QTest::newRow("5E-10, within the tolerance only just") << 5e-10 << u"1/1960784314"_s;
    // Just outside the tolerance of a simple fraction: no other fraction within 32
    // bits comes closer, so the walk answers the simple one at the bound.
    QTest::newRow("a seventh plus the tolerance") << 0.14285714286714285 << u"1/7"_s;
    QTest::newRow("two thirds minus the tolerance") << 0.66666666665666663 << u"2/3"_s;
    QTest::newRow("355/113 plus 1.001 tolerance") << 3.1415929203639927 << u"1389375947/442252062"_s;
    QTest::newRow("a seventh plus 1E-8") << 0.14285715285714284 << u"2038778/14271445"_s;
    QTest::newRow("a seventh plus 1E-9") << 0.14285714385714285 << u"20206103/141442720"_s;
}

void TestClsMath::longWalks()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(clsMath(unitedStates).CFrac2(value), expected);
}

QTEST_GUILESS_MAIN(TestClsMath)
#include "tst_clsmath.moc"
