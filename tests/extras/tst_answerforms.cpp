// What each copy of an answer gives: the answer's value by its reading, written as a
// plain number, as fractions and in feet and inches.
#include "core/numbers/numberrules.h"
#include "extras/answerforms.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Reading)
Q_DECLARE_METATYPE(LengthUnit)

namespace
{

// Both locales go through RegionalSettings::fromLocale in each test, so the expected texts follow
// their separators: a point and comma grouping in the United States, a comma and point grouping in
// German.
const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

class AnswerFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void copies_data();
    void copies();
    void feetAndInches_data();
    void feetAndInches();
    void fractionOfAValueWithoutNearFractionIsQuick();
};

void AnswerFormsTest::copies_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("plain"); // empty: no plain number to copy
    QTest::addColumn<QString>("improper");
    QTest::addColumn<QString>("mixed");

    // Rows that leave out the improper and mixed texts expect both fraction forms to be empty, as
    // for whole numbers and for values with no fraction form.
    const auto row = [](const char *tag, const QLocale &locale, const QString &shown, Reading reading,
                        const QString &plain, const QString &improper = {}, const QString &mixed = {}) {
        QTest::newRow(tag) << locale << shown << reading << plain << improper << mixed;
    };
    // The improper numerator comes from the whole part and the quarter: 164155 × 4 + 1 = 656621.
    // The mixed form splits it back into 164155 and 1/4.
    row("currency with grouping", unitedStates, u"$164,155.25"_s, Reading::Strict, u"164155.25"_s,
        u"656621/4"_s, u"164155 1/4"_s);
    // A value with no fractional part gives neither fraction form, even though the shown text
    // carries three decimals.
    row("fixed decimals, whole: no fraction", unitedStates, u"1,728.000"_s, Reading::Strict, u"1728"_s);
    // A value below one has no whole part, so only the improper form is expected and the mixed
    // form stays empty.
    row("below one: improper only", unitedStates, u"0.375"_s, Reading::Strict, u"0.375"_s, u"3/8"_s);
    row("negative: both forms", unitedStates, u"-2.5"_s, Reading::Strict, u"-2.5"_s, u"-5/2"_s, u"-2 1/2"_s);
    row("negative currency in parentheses", unitedStates, u"($5.00)"_s, Reading::Strict, u"-5"_s);
    row("money text with sign after dollar", unitedStates, u"$-3.25"_s, Reading::Strict, u"-3.25"_s,
        u"-13/4"_s, u"-3 1/4"_s);
    // The fifteen-digit decimal gives 1/3 rather than the exact 333333333333333/1000000000000000,
    // so the fraction is a near one and not the literal digits.
    row("a third to fifteen digits", unitedStates, u"0.333333333333333"_s, Reading::Strict,
        u"0.333333333333333"_s, u"1/3"_s);
    // Here the improper form is 4/3, yet the mixed form is expected to be empty.
    row("fifteen digits above one: no mixed form from the digits", unitedStates, u"1.33333333333333"_s,
        Reading::Strict, u"1.33333333333333"_s, u"4/3"_s);
    // The exact fraction keeps the decimal denominator: 3 × 100000 + 14159 = 314159.
    row("many decimals, exact", unitedStates, u"3.14159"_s, Reading::Strict, u"3.14159"_s, u"314159/100000"_s,
        u"3 14159/100000"_s);
    row("exponent form", unitedStates, u"1E-05"_s, Reading::Strict, u"1E-05"_s, u"1/100000"_s);
    // The plain copy keeps the exponent form, while both fraction forms are expected to be empty.
    row("no 32-bit fraction near enough", unitedStates, u"1E-12"_s, Reading::Strict, u"1E-12"_s);
    row("words", unitedStates, u"not prime"_s, Reading::Strict, QString());
    row("empty answer", unitedStates, QString(), Reading::Strict, QString());
    // With Reading::None no value is read at all, so every copy is absent.
    row("binary digits are not a value", unitedStates, u"00000101"_s, Reading::None, QString());
    row("German grouping and comma", german, u"1.234,5"_s, Reading::Strict, u"1234,5"_s, u"2469/2"_s,
        u"1234 1/2"_s);
    row("German currency", german, numbers::currencyText(-5.25, RegionalSettings::fromLocale(german)),
        Reading::Strict, u"-5,25"_s, u"-21/4"_s, u"-5 1/4"_s);
    // A lenient reading takes the point even under German settings, but the plain copy is written
    // with the settings' comma.
    row("evaluator's point under German settings", german, u"2.5"_s, Reading::Lenient, u"2,5"_s, u"5/2"_s,
        u"2 1/2"_s);
    // The leading point gains a zero in the plain copy: "-.5" gives "-0.5".
    row("evaluator's leading point", unitedStates, u"-.5"_s, Reading::Lenient, u"-0.5"_s, u"-1/2"_s);
    row("evaluator's error text", unitedStates, u"*Divide by zero"_s, Reading::Lenient, QString());
    row("lenient text with a tail is no value", unitedStates, u"12abc"_s, Reading::Lenient, QString());
}

void AnswerFormsTest::copies()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QFETCH(Reading, reading);
    QFETCH(QString, plain);
    QFETCH(QString, improper);
    QFETCH(QString, mixed);
    const RegionalSettings settings = RegionalSettings::fromLocale(locale);

    const std::optional<double> value = answerforms::valueOf(shown, reading, settings);
    // A row with an empty plain text only checks that no value is read; the fraction columns are
    // never compared for it.
    QCOMPARE(value.has_value(), !plain.isEmpty());
    if (!value)
        return;
    QCOMPARE(answerforms::plainNumber(*value, settings), plain);
    const answerforms::FractionForms fractions = answerforms::fractionForms(*value, settings);
    QCOMPARE(fractions.improper, improper);
    QCOMPARE(fractions.mixed, mixed);
}

void AnswerFormsTest::feetAndInches_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<QString>("expected"); // empty: not offered

    // 3.281 feet is 39.372 inches, which is 3 feet and 3.372 inches. 0.372 × 16 = 5.95 rounds to 6
    // sixteenths, which reduces to 3/8.
    QTest::newRow("one meter in feet") << 3.281 << LengthUnit::Feet << uR"(3' 3 3/8")"_s;
    QTest::newRow("one meter in inches") << 39.37 << LengthUnit::Inches << uR"(3' 3 3/8")"_s;
    // 0.3937 × 16 = 6.3 rounds to 6 sixteenths, or 3/8, with zero feet written before it.
    QTest::newRow("ten millimeters: a fraction only") << 0.3937 << LengthUnit::Inches << uR"(0' 3/8")"_s;
    QTest::newRow("a foot exactly") << 12.0 << LengthUnit::Inches << uR"(1' 0")"_s;
    // 11.99 × 16 = 191.84 rounds to 192 sixteenths, which is exactly 12 inches, so the text reads
    // one foot and no inches.
    QTest::newRow("rounding up carries into the foot") << 11.99 << LengthUnit::Inches << uR"(1' 0")"_s;
    QTest::newRow("negative") << -1.5 << LengthUnit::Feet << uR"(-1' 6")"_s;
    // -0.01 × 16 = -0.16 rounds to zero sixteenths, and the zero is written without a minus sign.
    QTest::newRow("negative that rounds to zero") << -0.01 << LengthUnit::Inches << uR"(0' 0")"_s;
    QTest::newRow("kilometers in feet") << 3281.0 << LengthUnit::Feet << uR"(3281' 0")"_s;
    QTest::newRow("not a length") << 2.5 << LengthUnit::None << QString();
    QTest::newRow("beyond 64-bit sixteenths") << 1e300 << LengthUnit::Feet << QString();
}

void AnswerFormsTest::feetAndInches()
{
    QFETCH(double, value);
    QFETCH(LengthUnit, unit);
    QFETCH(QString, expected);
    // value_or turns "not offered" into an empty string, so it compares equal to the rows whose
    // expected text is empty.
    QCOMPARE(answerforms::feetAndInches(value, unit).value_or(QString()), expected);
}

// Just off one, the one-unit walk behind CFrac2 would take billions of steps; the menu
// is built while the user waits.
void AnswerFormsTest::fractionOfAValueWithoutNearFractionIsQuick()
{
    const RegionalSettings settings = RegionalSettings::fromLocale(unitedStates);
    QElapsedTimer timer;
    timer.start();
    // Each result is thrown away; only the time for all four values together is measured.
    for (const double value : {1.00000000002, 0.99999999998, 123456.789012345, 2147483646.5})
        answerforms::fractionForms(value, settings);
    // The failure message reports the elapsed milliseconds.
    QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed()) + u" ms"_s));
}

QTEST_GUILESS_MAIN(AnswerFormsTest)
#include "tst_answerforms.moc"
