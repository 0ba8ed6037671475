// The six number rules under United States and German settings: readings,
// writings, their error paths, and seeded round trips of writing then reading.

#include "core/numbers/numberrules.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

using namespace numbers;
using namespace Qt::StringLiterals;

namespace
{

RegionalSettings unitedStates()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

RegionalSettings german()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
}

// Any region name other than "German" gives the United States settings.
RegionalSettings settingsNamed(const QString &region)
{
    return region == QLatin1String("German") ? german() : unitedStates();
}

// Doubles compared exactly (17 digits tell every double apart, sign of zero included).
QString exact(double value)
{
    // Comparing these strings is exact, whereas QCOMPARE on two doubles uses a fuzzy comparison.
    return QString::number(value, 'g', 17);
}

// The value taken to `digits` significant digits, by Qt's own conversion.
double toSignificantDigits(double value, int digits)
{
    // For example, 1.0 / 3 at 7 digits becomes the text "0.3333333", and that text is then read
    // back as the double 0.3333333.
    return QString::number(value, 'g', digits).toDouble();
}

const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// The slots check the namespace's two readers (lenient and strict) and its four writers (plain,
// fixed, money and currency text) against exact expected values, plus round trips from writing
// back to reading.
class TestNumberRules : public QObject
{
    Q_OBJECT

private slots:
    void readLenient_data();
    void readLenient();
    void readLenientBeyondDoubleRange_data();
    void readLenientBeyondDoubleRange();

    void readStrict_data();
    void readStrict();
    void readStrictFailures_data();
    void readStrictFailures();

    void plainText_data();
    void plainText();
    void fixedText_data();
    void fixedText();
    void fixedTextRoundsTheDecimalFormHalfAwayFromZero();
    void fixedTextOfTheLargestDoubles();
    void moneyText_data();
    void moneyText();
    void currencyText_data();
    void currencyText();
    void currencyTextOfText_data();
    void currencyTextOfText();
    void nonFiniteValues_data();
    void nonFiniteValues();

    void roundTrips_data();
    void roundTrips();
};

// Lenient reading takes the longest numeric start of the text, skipping spaces, tabs and line
// feeds wherever they occur, and gives 0 when no number starts the text. For example, "\t1\n2 .\t5
// " reads 12.5 and "$5" reads 0.
void TestNumberRules::readLenient_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("unit after the number") << u"12.5kg"_s << 12.5;
    QTest::newRow("grouping comma ends the number") << u"1,234"_s << 1.0;
    QTest::newRow("decimal comma ends the number") << u"3,5"_s << 3.0;
    QTest::newRow("currency sign first reads 0") << u"$5"_s << 0.0;
    QTest::newRow("blank inside the digits") << u"1 000"_s << 1000.0;
    QTest::newRow("blank after the sign") << u"- 3"_s << -3.0;
    QTest::newRow("tabs and line feeds anywhere") << u"\t1\n2 .\t5 "_s << 12.5;
    // A carriage return ends the number instead of being skipped, so "1\r2" reads 1.
    QTest::newRow("carriage return is no blank") << u"1\r2"_s << 1.0;
    QTest::newRow("no leading digit") << u".5"_s << 0.5;
    QTest::newRow("plus sign") << u"+7"_s << 7.0;
    QTest::newRow("second full stop ends the number") << u"1.2.3"_s << 1.2;
    QTest::newRow("trailing full stop") << u"5."_s << 5.0;
    QTest::newRow("exponent E lower case") << u"2e3"_s << 2000.0;
    QTest::newRow("exponent D") << u"2D3"_s << 2000.0;
    QTest::newRow("negative exponent") << u"-1.5E-2"_s << -0.015;
    QTest::newRow("exponent with plus sign") << u"1d+2"_s << 100.0;
    // An exponent letter or sign without a following digit is dropped, leaving the mantissa, here
    // 2.
    QTest::newRow("exponent letter without digit") << u"2e"_s << 2.0;
    QTest::newRow("exponent sign without digit") << u"2e+"_s << 2.0;
    QTest::newRow("exponent letter then letter") << u"2ex"_s << 2.0;
    QTest::newRow("blank inside the exponent") << u"2 e 3"_s << 2000.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("letters only") << u"abc"_s << 0.0;
    QTest::newRow("sign only") << u"-"_s << 0.0;
    QTest::newRow("full stop only") << u"."_s << 0.0;
    // A zero mantissa reads 0 whatever the exponent, instead of counting as beyond the range.
    QTest::newRow("zero with a huge exponent") << u"0E999999999999"_s << 0.0;
    QTest::newRow("below the double range is zero") << u"1E-400"_s << 0.0;
    // Thirty digits are rounded once to the nearest double, not digit by digit.
    QTest::newRow("many digits, exactly rounded")
        << u"123456789012345678901234567890"_s << 1.2345678901234568e29;
    QTest::newRow("largest double") << u"1.7976931348623157e308"_s << std::numeric_limits<double>::max();
    // Half the smallest subnormal is the boundary: a text just above it reads as denorm_min, and
    // one just below it reads as 0.
    QTest::newRow("just above half the smallest subnormal")
        << u"2.4703282292062328e-324"_s << std::numeric_limits<double>::denorm_min();
    QTest::newRow("just below half the smallest subnormal") << u"2.4703282292062327e-324"_s << 0.0;

    // Up to four significant hex digits are read as a 16-bit two's-complement value, and up to
    // eight as a 32-bit one. So &HFFFF reads -1, &H10000 reads 65536 and &H80000000 reads
    // -2147483648.
    QTest::newRow("hex") << u"&H1F"_s << 31.0;
    QTest::newRow("hex lower case") << u"&hff"_s << 255.0;
    QTest::newRow("hex with blanks") << u"& H 1F"_s << 31.0;
    QTest::newRow("hex FFFF is 16-bit -1") << u"&HFFFF"_s << -1.0;
    QTest::newRow("hex 8000 is 16-bit minimum") << u"&H8000"_s << -32768.0;
    QTest::newRow("hex 7FFF") << u"&H7FFF"_s << 32767.0;
    QTest::newRow("hex 10000 is 32-bit") << u"&H10000"_s << 65536.0;
    QTest::newRow("hex 7FFFFFFF") << u"&H7FFFFFFF"_s << 2147483647.0;
    QTest::newRow("hex 80000000 is 32-bit minimum") << u"&H80000000"_s << -2147483648.0;
    QTest::newRow("hex FFFFFFFF is 32-bit -1") << u"&HFFFFFFFF"_s << -1.0;
    // Leading zeros are not counted, so 0000000000FFFF still has four digits and reads 16-bit -1.
    QTest::newRow("hex leading zeros do not count") << u"&H0000000000FFFF"_s << -1.0;
    // The ninth significant digit stops the reading, leaving &H10000000 = 268435456.
    QTest::newRow("hex digit beyond 32 bits ends the number") << u"&H100000000"_s << 268435456.0;
    QTest::newRow("hex stops at a misfit") << u"&H1FG"_s << 31.0;
    QTest::newRow("hex without digit") << u"&H"_s << 0.0;
    QTest::newRow("octal") << u"&O17"_s << 15.0;
    // Six octal digits, 177777, cover 16 bits, and read as -1 like &HFFFF.
    QTest::newRow("octal 177777 is 16-bit -1") << u"&o177777"_s << -1.0;
    QTest::newRow("octal digit 8 is a misfit") << u"&O8"_s << 0.0;
    // A prefixed number takes no sign: "-&H1F" has no digits after the sign, so it reads 0.
    QTest::newRow("sign before a hex prefix") << u"-&H1F"_s << 0.0;
}

void TestNumberRules::readLenient()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::optional<double> value = numbers::readLenient(text);
    // Lenient reading gives a value for every one of these rows. An empty optional only comes from
    // overflow, as readLenientBeyondDoubleRange shows.
    QVERIFY(value.has_value());
    QCOMPARE(exact(*value), exact(expected));
}

void TestNumberRules::readLenientBeyondDoubleRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("exponent 309") << u"1E309"_s;
    QTest::newRow("negative, exponent 400") << u"-1e400"_s;
    QTest::newRow("just above the largest double") << u"1.8e308"_s;
    // 1.79769313486233e308 rounds above the largest double, so lenient reading rejects it.
    QTest::newRow("just above the largest written double") << u"1.79769313486233e308"_s;
    QTest::newRow("310 digits") << QString(u"1"_s + QString(309, QLatin1Char('0')));
    QTest::newRow("huge exponent") << u"1D99999999999999999999"_s;
}

void TestNumberRules::readLenientBeyondDoubleRange()
{
    QFETCH(QString, text);
    QCOMPARE(numbers::readLenient(text), std::nullopt);
}

// Strict reading needs the whole text to be one number in the region's form. It checks grouping,
// accepts at most one currency symbol, and takes the sign before or after, or parentheses. Blanks
// are allowed only at the ends and next to the symbol.
void TestNumberRules::readStrict_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const QString us = u"United States"_s;
    QTest::newRow("grouped with decimals") << us << u"1,234.50"_s << 1234.5;
    QTest::newRow("currency symbol") << us << u"$1,234.50"_s << 1234.5;
    QTest::newRow("parentheses for negative") << us << u"($1,234.50)"_s << -1234.5;
    QTest::newRow("parentheses without symbol") << us << u"(5)"_s << -5.0;
    QTest::newRow("blanks around") << us << u"  12 \t"_s << 12.0;
    QTest::newRow("exponent form") << us << u"1E+15"_s << 1e15;
    QTest::newRow("exponent lower case, negative") << us << u"1.5e-5"_s << 1.5e-5;
    QTest::newRow("15 significant digits with exponent")
        << us << u"1.23456789012346E+15"_s << 1.23456789012346e15;
    QTest::newRow("grouped hundred thousand") << us << u"100,000"_s << 100000.0;
    QTest::newRow("grouped 10^15 with decimals") << us << u"1,000,000,000,000,000.00"_s << 1e15;
    QTest::newRow("no grouping") << us << u"1234567.5"_s << 1234567.5;
    QTest::newRow("sign before") << us << u"-5"_s << -5.0;
    QTest::newRow("plus sign") << us << u"+5"_s << 5.0;
    QTest::newRow("sign after") << us << u"5-"_s << -5.0;
    QTest::newRow("sign before symbol") << us << u"-$5.00"_s << -5.0;
    // Accepting a minus after the symbol lets "$-3.00" from moneyText read back strictly.
    QTest::newRow("sign after symbol, as money text writes") << us << u"$-3.00"_s << -3.0;
    QTest::newRow("blank after symbol") << us << u"$ 5"_s << 5.0;
    QTest::newRow("sign, blank, symbol") << us << u"- $5"_s << -5.0;
    QTest::newRow("blanks inside parentheses") << us << u"( $5.00 )"_s << -5.0;
    QTest::newRow("no leading digit") << us << u".5"_s << 0.5;
    QTest::newRow("trailing separator") << us << u"5."_s << 5.0;
    QTest::newRow("zero") << us << u"0"_s << 0.0;
    // "-0.00" reads as negative zero, and exact() tells that apart from 0.
    QTest::newRow("negative zero") << us << u"-0.00"_s << -0.0;
    QTest::newRow("below the double range is zero") << us << u"1E-400"_s << 0.0;
    // The 15-digit text that plainText writes for the largest double lies above that double, yet
    // strict reading returns the largest double. With one more digit, "1.797693134862321E+308",
    // strict reading fails instead.
    QTest::newRow("largest double as written")
        << us << u"1.79769313486232E+308"_s << std::numeric_limits<double>::max();
    QTest::newRow("largest double as written, negative")
        << us << u"-1.79769313486232E+308"_s << -std::numeric_limits<double>::max();
    QTest::newRow("hex") << us << u"&HFF"_s << 255.0;
    // Blanks around a hex number are allowed, as around decimal numbers.
    QTest::newRow("hex FFFF") << us << u" &HFFFF "_s << -1.0;
    QTest::newRow("hex FFFFFFFF") << us << u"&hffffffff"_s << -1.0;
    QTest::newRow("octal") << us << u"&O777"_s << 511.0;

    const QString de = u"German"_s;
    // Under German settings the full stop groups thousands and the comma marks decimals. The euro
    // sign may follow a space or a no-break space.
    QTest::newRow("grouped with decimals, German") << de << u"1.234,50"_s << 1234.5;
    QTest::newRow("currency, German") << de << u"1.234,50 €"_s << 1234.5;
    QTest::newRow("currency with no-break space, German") << de << u"1.234,50\u00A0€"_s << 1234.5;
    QTest::newRow("negative currency, German") << de << u"-5,00 €"_s << -5.0;
    QTest::newRow("symbol first, German") << de << u"€5"_s << 5.0;
    QTest::newRow("no grouping, German") << de << u"1234,5"_s << 1234.5;
    QTest::newRow("exponent form, German") << de << u"1,5E-05"_s << 1.5e-5;
    QTest::newRow("grouped 10^15, German") << de << u"1.000.000.000.000.000,00"_s << 1e15;
    QTest::newRow("no leading digit, German") << de << u",5"_s << 0.5;
    // Under German settings "1.234" is a correct group of three digits, so it reads as 1234 and
    // not 1.234.
    QTest::newRow("grouped thousand, German") << de << u"1.234"_s << 1234.0;
}

void TestNumberRules::readStrict()
{
    QFETCH(QString, region);
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::optional<double> value = numbers::readStrict(text, settingsNamed(region));
    QVERIFY(value.has_value());
    QCOMPARE(exact(*value), exact(expected));
}

// Each row must make strict reading return an empty optional.
void TestNumberRules::readStrictFailures_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("text");

    const QString us = u"United States"_s;
    QTest::newRow("empty") << us << QString();
    QTest::newRow("blanks only") << us << u"  \t "_s;
    QTest::newRow("letters after digits") << us << u"12abc"_s;
    QTest::newRow("letters only") << us << u"abc"_s;
    QTest::newRow("second separator") << us << u"1.2.3"_s;
    // After a grouping separator exactly three digits must follow, and the first group may hold
    // one to three digits. "1,5", "1,2345", "1234,567" and "12,34,567" all break this rule.
    QTest::newRow("group of one digit after comma") << us << u"1,5"_s;
    QTest::newRow("group of four digits") << us << u"1,2345"_s;
    QTest::newRow("first group of four digits") << us << u"1234,567"_s;
    QTest::newRow("uneven groups") << us << u"12,34,567"_s;
    QTest::newRow("short last group") << us << u"1,234,56"_s;
    QTest::newRow("separator first") << us << u",123"_s;
    QTest::newRow("double separator") << us << u"1,,234"_s;
    QTest::newRow("grouping after decimals") << us << u"1.234,567"_s;
    // Lenient reading skips this inner blank and reads 1234, but strict reading rejects it.
    QTest::newRow("blank inside the digits") << us << u"12 34"_s;
    QTest::newRow("two symbols") << us << u"$$5"_s;
    // A sign must touch the digits or the symbol. A blank between them fails, although "- $5" is
    // accepted.
    QTest::newRow("blank between sign and digits") << us << u"- 5"_s;
    QTest::newRow("blank between digits and sign") << us << u"5 -"_s;
    QTest::newRow("two signs") << us << u"--5"_s;
    QTest::newRow("sign before and after") << us << u"-5-"_s;
    QTest::newRow("sign inside parentheses") << us << u"(-5)"_s;
    QTest::newRow("open parenthesis only") << us << u"(5"_s;
    QTest::newRow("close parenthesis only") << us << u"5)"_s;
    QTest::newRow("exponent without digits") << us << u"1E"_s;
    QTest::newRow("exponent sign without digits") << us << u"1E+"_s;
    // Strict reading knows only E as the exponent letter. D is accepted by lenient reading only.
    QTest::newRow("exponent D is lenient only") << us << u"2D3"_s;
    QTest::newRow("exponent without mantissa") << us << u"E5"_s;
    QTest::newRow("separator only") << us << u"."_s;
    QTest::newRow("symbol only") << us << u"$"_s;
    QTest::newRow("sign only") << us << u"-"_s;
    QTest::newRow("beyond the double range") << us << u"1E309"_s;
    // A negative value in parentheses overflows just like a positive one.
    QTest::newRow("negative beyond the double range") << us << u"(1.8E+308)"_s;
    QTest::newRow("just beyond the largest written double") << us << u"1.797693134862321E+308"_s;
    QTest::newRow("hex without digits") << us << u"&H"_s;
    QTest::newRow("hex with a misfit") << us << u"&HFG"_s;
    // Where lenient reading would stop at the ninth hex digit, strict reading rejects the whole
    // text.
    QTest::newRow("hex beyond 32 bits") << us << u"&H100000000"_s;
    QTest::newRow("hex with sign") << us << u"-&H5"_s;
    QTest::newRow("hex in parentheses") << us << u"(&H5)"_s;
    QTest::newRow("octal with digit 8") << us << u"&O8"_s;
    // Only the region's own currency symbol is accepted.
    QTest::newRow("euro under United States") << us << u"5 €"_s;

    const QString de = u"German"_s;
    QTest::newRow("full stop as separator, German") << de << u"1.5"_s;
    QTest::newRow("United States form, German") << de << u"1,234.50"_s;
    QTest::newRow("second separator, German") << de << u"1,2,3"_s;
    QTest::newRow("short last group, German") << de << u"1.234.5"_s;
    QTest::newRow("dollar under German") << de << u"$5"_s;
    QTest::newRow("two symbols, German") << de << u"5 € €"_s;
}

void TestNumberRules::readStrictFailures()
{
    QFETCH(QString, region);
    QFETCH(QString, text);
    QCOMPARE(numbers::readStrict(text, settingsNamed(region)), std::nullopt);
}

// Plain text has up to the given number of significant digits and drops trailing zeros, and it
// never groups. Magnitudes from 0.0001 up to below 10^15 are written in positional form, and all
// others in exponent form with a signed exponent of at least two digits. The 10^15 bound applies
// at 7 digits too.
void TestNumberRules::plainText_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");

    const QString us = u"United States"_s;
    QTest::newRow("half") << us << 0.5 << 15 << u"0.5"_s;
    QTest::newRow("one third") << us << 1.0 / 3 << 15 << u"0.333333333333333"_s;
    QTest::newRow("two thirds") << us << 2.0 / 3 << 15 << u"0.666666666666667"_s;
    // 0.1 + 0.2 is 0.30000000000000004, and at 15 digits that becomes 0.3.
    QTest::newRow("0.1 + 0.2") << us << 0.1 + 0.2 << 15 << u"0.3"_s;
    QTest::newRow("whole number") << us << 360.0 << 15 << u"360"_s;
    QTest::newRow("smallest positional") << us << 0.0001 << 15 << u"0.0001"_s;
    QTest::newRow("largest exponent -5 form") << us << 0.00001 << 15 << u"1E-05"_s;
    QTest::newRow("15 digits positional") << us << 123456789012345.0 << 15 << u"123456789012345"_s;
    QTest::newRow("10^14 positional") << us << 1e14 << 15 << u"100000000000000"_s;
    QTest::newRow("10^15 exponent form") << us << 1e15 << 15 << u"1E+15"_s;
    QTest::newRow("16 digits rounded") << us << 1234567890123456.0 << 15 << u"1.23456789012346E+15"_s;
    // The form is chosen after rounding. 999999999999999.5 becomes 10^15 at 15 digits, so it is
    // written as 1E+15.
    QTest::newRow("rounds up into exponent form") << us << 999999999999999.5 << 15 << u"1E+15"_s;
    // In the same way, 0.0000999... rounds up to 0.0001 and is then written positionally.
    QTest::newRow("rounds up into positional form") << us << 0.00009999999999999995 << 15 << u"0.0001"_s;
    QTest::newRow("large exponent") << us << 1.5e300 << 15 << u"1.5E+300"_s;
    QTest::newRow("three-digit negative exponent") << us << -2.5e-123 << 15 << u"-2.5E-123"_s;
    QTest::newRow("largest double") << us << std::numeric_limits<double>::max() << 15
                                    << u"1.79769313486232E+308"_s;
    QTest::newRow("smallest subnormal")
        << us << std::numeric_limits<double>::denorm_min() << 15 << u"4.94065645841247E-324"_s;
    QTest::newRow("negative") << us << -2.5 << 15 << u"-2.5"_s;
    QTest::newRow("negative below one") << us << -0.001 << 15 << u"-0.001"_s;
    QTest::newRow("zero") << us << 0.0 << 15 << u"0"_s;
    // Negative zero is written without a sign.
    QTest::newRow("negative zero") << us << -0.0 << 15 << u"0"_s;
    QTest::newRow("never grouped") << us << 1234567.25 << 15 << u"1234567.25"_s;
    QTest::newRow("single, one third") << us << 1.0 / 3 << 7 << u"0.3333333"_s;
    QTest::newRow("single, whole twips") << us << 16785.0 << 7 << u"16785"_s;
    // At 7 digits, 123456789 becomes 1.234568E+8 and is written positionally, with zeros after the
    // seventh digit.
    QTest::newRow("single, rounded whole") << us << 123456789.0 << 7 << u"123456800"_s;
    QTest::newRow("single, 10^13 positional") << us << 12345678901234.0 << 7 << u"12345680000000"_s;
    QTest::newRow("single, exponent form") << us << -1.0e15 << 7 << u"-1E+15"_s;

    const QString de = u"German"_s;
    QTest::newRow("decimal comma, German") << de << 1234.5 << 15 << u"1234,5"_s;
    QTest::newRow("exponent form, German") << de << 1.5e-5 << 15 << u"1,5E-05"_s;
    QTest::newRow("negative, German") << de << -0.25 << 15 << u"-0,25"_s;
}

void TestNumberRules::plainText()
{
    QFETCH(QString, region);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(numbers::plainText(value, settingsNamed(region), digits), expected);
}

// Fixed text rounds to the given decimals half away from zero, groups thousands, and uses the
// region's separators.
void TestNumberRules::fixedText_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    const QString us = u"United States"_s;
    QTest::newRow("grouped, two decimals") << us << 1234.5 << 2 << u"1,234.50"_s;
    QTest::newRow("zero, four decimals") << us << 0.0 << 4 << u"0.0000"_s;
    QTest::newRow("million, three decimals") << us << 1000000.0 << 3 << u"1,000,000.000"_s;
    QTest::newRow("half rounds away, no decimals") << us << 2.5 << 0 << u"3"_s;
    QTest::newRow("negative half rounds away") << us << -2.5 << 0 << u"-3"_s;
    // As a double, 2.675 lies just below 2.675, yet it still rounds up. The rounding uses the
    // decimal form, not the stored binary value.
    QTest::newRow("2.675 rounds up") << us << 2.675 << 2 << u"2.68"_s;
    QTest::newRow("0.125 rounds up") << us << 0.125 << 2 << u"0.13"_s;
    QTest::newRow("1.005 rounds up") << us << 1.005 << 2 << u"1.01"_s;
    QTest::newRow("-0.005 rounds away") << us << -0.005 << 2 << u"-0.01"_s;
    // The sign is dropped when the rounded value is zero.
    QTest::newRow("negative rounding to zero has no sign") << us << -0.004 << 2 << u"0.00"_s;
    QTest::newRow("negative zero") << us << -0.0 << 2 << u"0.00"_s;
    QTest::newRow("rounds down") << us << 1234567.891 << 2 << u"1,234,567.89"_s;
    QTest::newRow("leading zero") << us << 0.5 << 2 << u"0.50"_s;
    QTest::newRow("carry makes a new group") << us << 999.995 << 2 << u"1,000.00"_s;
    QTest::newRow("carry makes a new digit") << us << 9.995 << 2 << u"10.00"_s;
    QTest::newRow("tiny rounds to zero") << us << 1e-20 << 2 << u"0.00"_s;
    QTest::newRow("tiny rounds up") << us << 0.0005 << 3 << u"0.001"_s;
    QTest::newRow("0.1 + 0.2") << us << 0.1 + 0.2 << 2 << u"0.30"_s;
    QTest::newRow("negative grouped") << us << -1234.5 << 2 << u"-1,234.50"_s;
    QTest::newRow("drops decimals") << us << 123.456 << 0 << u"123"_s;
    QTest::newRow("more decimals than digits") << us << 0.1 << 20 << u"0.10000000000000000000"_s;
    // A negative decimal count is treated as 0, so 2.5 becomes "3".
    QTest::newRow("negative count means none") << us << 2.5 << -1 << u"3"_s;
    QTest::newRow("10^15 writes every digit") << us << 1e15 << 2 << u"1,000,000,000,000,000.00"_s;
    // Only 15 significant digits are kept: 1234567890123456 rounds to 123456789012346, and the
    // remaining places are written as zeros.
    QTest::newRow("beyond 15 digits writes zeros")
        << us << 1234567890123456.0 << 0 << u"1,234,567,890,123,460"_s;

    const QString de = u"German"_s;
    QTest::newRow("grouped, German") << de << 1234.5 << 2 << u"1.234,50"_s;
    QTest::newRow("negative grouped, German") << de << -1234.5 << 2 << u"-1.234,50"_s;
    QTest::newRow("rounds up, German") << de << 2.675 << 2 << u"2,68"_s;
    QTest::newRow("negative rounding to zero, German") << de << -0.004 << 2 << u"0,00"_s;
    QTest::newRow("10^15, German") << de << 1e15 << 2 << u"1.000.000.000.000.000,00"_s;
}

void TestNumberRules::fixedText()
{
    QFETCH(QString, region);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(numbers::fixedText(value, decimals, settingsNamed(region)), expected);
}

// Thousandths k/1000 rounded to hundredths, against whole-number arithmetic:
// every one of them is inexact as a double, yet its decimal form is exact.
void TestNumberRules::fixedTextRoundsTheDecimalFormHalfAwayFromZero()
{
    // For k from -200000 to 200000, k / 1000 runs from -200 to 200. Every case is checked, and the
    // first mismatch stops the slot with its k.
    const RegionalSettings settings = unitedStates();
    for (int k = -200000; k <= 200000; ++k) {
        const int magnitude = std::abs(k);
        // Integer half-up rounding of the magnitude: for k = -12345 this gives 12345 / 10 = 1234,
        // plus 1 because the last digit 5 is at least 5, so 1235 hundredths and "12.35".
        const int hundredths = magnitude / 10 + (magnitude % 10 >= 5 ? 1 : 0);
        QString expected = QString::number(hundredths / 100) + QLatin1Char('.') +
                           QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        if (hundredths >= 100000)
            expected.insert(expected.size() - 6, QLatin1Char(','));
        // The minus is added only when the rounded magnitude is nonzero. So k = -4 gives 0
        // hundredths and "0.00".
        if (k < 0 && hundredths > 0)
            expected.prepend(QLatin1Char('-'));
        const QString written = numbers::fixedText(k / 1000.0, 2, settings);
        if (written != expected)
            QFAIL(qPrintable(QStringLiteral("%1/1000 gave %2, expected %3").arg(k).arg(written, expected)));
    }
}

void TestNumberRules::fixedTextOfTheLargestDoubles()
{
    const RegionalSettings settings = unitedStates();
    // 10^308 is 309 digits: a first group of three, then 102 more.
    const QString tenTo308 = QStringLiteral("100") + QStringLiteral(",000").repeated(102);
    // The double nearest 10^308 is not exactly 10^308. Because only 15 significant digits are
    // written, the text is still 1 followed by zeros.
    QCOMPARE(numbers::fixedText(1e308, 0, settings), tenTo308);
    QCOMPARE(numbers::fixedText(-1e308, 2, settings), u"-"_s + tenTo308 + u".00"_s);

    const QString largest = numbers::fixedText(std::numeric_limits<double>::max(), 2, settings);
    // The largest double has 15 significant digits 179769313486232, followed by grouped zeros.
    // That text lies above the double, yet strict reading returns the largest double, as for the
    // exponent form.
    QVERIFY(largest.startsWith(u"179,769,313,486,232,000,"_s));
    QCOMPARE(numbers::readStrict(largest, settings),
             std::optional<double>(std::numeric_limits<double>::max()));
}

// Money text always starts with the dollar sign, whatever the region. A minus comes after the
// sign, and the grouping and decimal separators follow the region.
void TestNumberRules::moneyText_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const QString us = u"United States"_s;
    QTest::newRow("cents") << us << 12.5 << u"$12.50"_s;
    QTest::newRow("minus after the dollar") << us << -3.0 << u"$-3.00"_s;
    QTest::newRow("grouped and rounded") << us << 1234.567 << u"$1,234.57"_s;
    QTest::newRow("zero tax") << us << 0.0 << u"$0.00"_s;
    QTest::newRow("negative rounding to zero") << us << -0.001 << u"$0.00"_s;
    QTest::newRow("dollar stays, German") << u"German"_s << 1234.567 << u"$1.234,57"_s;
    QTest::newRow("negative, German") << u"German"_s << -3.0 << u"$-3,00"_s;
}

void TestNumberRules::moneyText()
{
    QFETCH(QString, region);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numbers::moneyText(value, settingsNamed(region)), expected);
}

// Currency text uses the region's currency pattern. United States settings put a negative in
// parentheses with the dollar first, while German settings put a minus first and " €" last. The
// value is always rounded to two decimals, half away from zero.
void TestNumberRules::currencyText_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const QString us = u"United States"_s;
    QTest::newRow("monthly payment") << us << 733.76 << u"$733.76"_s;
    QTest::newRow("total interest") << us << 164155.25 << u"$164,155.25"_s;
    QTest::newRow("principal rewritten") << us << 100000.0 << u"$100,000.00"_s;
    QTest::newRow("negative in parentheses") << us << -5.0 << u"($5.00)"_s;
    QTest::newRow("rounds half away") << us << 2.675 << u"$2.68"_s;
    QTest::newRow("negative rounds away") << us << -0.005 << u"($0.01)"_s;
    // -0.004 rounds to zero, so neither parentheses nor a minus appear.
    QTest::newRow("negative rounding to zero") << us << -0.004 << u"$0.00"_s;
    QTest::newRow("10^15") << us << 1e15 << u"$1,000,000,000,000,000.00"_s;

    const QString de = u"German"_s;
    QTest::newRow("negative, German") << de << -5.0 << u"-5,00 €"_s;
    QTest::newRow("grouped, German") << de << 1234.5 << u"1.234,50 €"_s;
    QTest::newRow("zero, German") << de << 0.0 << u"0,00 €"_s;
    QTest::newRow("negative grouped, German") << de << -1234567.891 << u"-1.234.567,89 €"_s;
}

void TestNumberRules::currencyText()
{
    QFETCH(QString, region);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numbers::currencyText(value, settingsNamed(region)), expected);
}

// Text that reads strictly is rewritten as currency text, and any other text comes back unchanged.
// This includes the empty text and a German "1.5".
void TestNumberRules::currencyTextOfText_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString us = u"United States"_s;
    QTest::newRow("typed principal") << us << u"100000"_s << u"$100,000.00"_s;
    QTest::newRow("blanks around") << us << u"  12 "_s << u"$12.00"_s;
    QTest::newRow("already currency") << us << u"$164,155.25"_s << u"$164,155.25"_s;
    QTest::newRow("parentheses") << us << u"($5)"_s << u"($5.00)"_s;
    QTest::newRow("not a number comes back") << us << u"abc"_s << u"abc"_s;
    QTest::newRow("empty comes back") << us << QString() << QString();
    QTest::newRow("misplaced grouping comes back") << us << u"1,5"_s << u"1,5"_s;
    QTest::newRow("typed, German") << u"German"_s << u"1234,5"_s << u"1.234,50 €"_s;
    QTest::newRow("full stop decimal comes back, German") << u"German"_s << u"1.5"_s << u"1.5"_s;
}

void TestNumberRules::currencyTextOfText()
{
    QFETCH(QString, region);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(numbers::currencyText(text, settingsNamed(region)), expected);
}

// Callers check for overflow before writing; should one slip through, every text
// rule writes the same plain word, which no reading takes for a number.
void TestNumberRules::nonFiniteValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("positive infinity") << infinity << u"Infinity"_s;
    QTest::newRow("negative infinity") << -infinity << u"-Infinity"_s;
    QTest::newRow("not a number") << notANumber << u"NaN"_s;
}

void TestNumberRules::nonFiniteValues()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    const RegionalSettings settings = unitedStates();
    QCOMPARE(numbers::plainText(value, settings), expected);
    QCOMPARE(numbers::plainText(value, settings, 7), expected);
    QCOMPARE(numbers::fixedText(value, 2, settings), expected);
    QCOMPARE(numbers::moneyText(value, settings), expected);
    QCOMPARE(numbers::currencyText(value, settings), expected);
    // "Infinity", "-Infinity" and "NaN" start with a letter, or with a sign followed by a letter.
    // So strict reading rejects them, and lenient reading finds no digits and gives 0.
    QCOMPARE(numbers::readStrict(expected, settings), std::nullopt);
    QCOMPARE(numbers::readLenient(expected), std::optional<double>(0.0));
}

void TestNumberRules::roundTrips_data()
{
    QTest::addColumn<QString>("region");
    QTest::newRow("United States") << u"United States"_s;
    QTest::newRow("German") << u"German"_s;
}

// Seeded random values from 1E-10 to 1E+300, both signs: every text written
// reads back strictly, plain text as the value to 15 (or 7) significant digits,
// fixed and currency text as the value rounded to their decimals.
void TestNumberRules::roundTrips()
{
    QFETCH(QString, region);
    const RegionalSettings settings = settingsNamed(region);
    // A fixed seed makes the 3000 values the same on each run, so a failure repeats and can be
    // traced through the value printed in its message.
    QRandomGenerator random(20261213);
    // The pattern needs a digit, the decimal separator, two digits, and then only non-digits to
    // the end. So "($5.00)" matches through "5.00)", and a third decimal would not match.
    const QRegularExpression exactlyTwoDecimals(QStringLiteral("\\d") +
                                                QRegularExpression::escape(settings.decimalSeparator) +
                                                QStringLiteral("\\d\\d\\D*$"));

    for (int i = 0; i < 3000; ++i) {
        // bounded excludes its upper limit, so exponents run from -10 to 300. The mantissa lies in
        // [1, 10), and the sign comes from one more draw.
        const int exponent = random.bounded(-10, 301);
        const double mantissa = 1.0 + 9.0 * random.generateDouble();
        const double value = (random.bounded(2) ? -1.0 : 1.0) * mantissa * std::pow(10.0, exponent);
        const QString what = QStringLiteral(" (value %1)").arg(exact(value));

        const QString plain = numbers::plainText(value, settings);
        // Plain text must read back exactly as the value rounded to 15 significant digits, and the
        // 7-digit text as the value rounded to 7.
        QCOMPARE(numbers::readStrict(plain, settings), std::optional<double>(toSignificantDigits(value, 15)));
        const QString single = numbers::plainText(value, settings, 7);
        QCOMPARE(numbers::readStrict(single, settings), std::optional<double>(toSignificantDigits(value, 7)));

        // The value read back from fixed text is within half a unit of the last
        // decimal of the 15-digit value, and is itself such a rounded number.
        const int decimals = random.bounded(0, 5);
        const double unit = std::pow(10.0, -decimals);
        const double value15 = toSignificantDigits(value, 15);
        const QString fixed = numbers::fixedText(value, decimals, settings);
        const std::optional<double> fixedRead = numbers::readStrict(fixed, settings);
        QVERIFY2(fixedRead.has_value(), qPrintable(fixed + what));
        // The allowance is half a unit of the last decimal, for example 0.005 at 2 decimals, plus
        // 1e-15 of the value. That second term covers the rounding of doubles at large magnitudes,
        // where a unit of 10^-4 is far below their spacing.
        QVERIFY2(std::fabs(*fixedRead - value15) <= unit / 2 + std::fabs(value15) * 1e-15,
                 qPrintable(fixed + what));
        // Writing the value read back must give the same text again, so fixed text is stable under
        // a second round trip.
        QCOMPARE(numbers::fixedText(*fixedRead, decimals, settings), fixed);

        const QString currency = numbers::currencyText(value, settings);
        const std::optional<double> currencyRead = numbers::readStrict(currency, settings);
        QVERIFY2(currencyRead.has_value(), qPrintable(currency + what));
        // Currency text keeps two decimals, so the value read back may differ by at most half a
        // cent plus the same relative allowance.
        QVERIFY2(std::fabs(*currencyRead - value15) <= 0.005 + std::fabs(value15) * 1e-15,
                 qPrintable(currency + what));
        QVERIFY2(currency.contains(exactlyTwoDecimals), qPrintable(currency + what));
        // Rewriting currency text through the text overload must leave it unchanged.
        QCOMPARE(numbers::currencyText(currency, settings), currency);
    }
}

QTEST_APPLESS_MAIN(TestNumberRules)
#include "tst_numberrules.moc"
