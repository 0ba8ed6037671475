/*
 * Turns an answer's text into a value by the answer's reading, and a value into the texts it can
 * be copied as: the plain number in regional or point form, improper and mixed fractions from the
 * clsMath engine, and feet and inches to the nearest sixteenth. The functions keep no state, so
 * they can be called in any order. valueOf() is the step that turns a shown text into the double
 * that the others take.
 */
#include "extras/answerforms.h"

#include "core/numbers/numberrules.h"
#include "engines/clsmath.h"

#include <cmath>
#include <numeric>

namespace answerforms
{

namespace
{

// How close the fraction the engine found must come to the value to stand for it,
// as close as the engine's own walk goes.
constexpr double fractionTolerance = 0.00000000001;

// The quotient of a "n/d" or "-n/d" text, or empty.
std::optional<double> quotientOf(const QString &fraction)
{
    // Only the first slash splits the text, so "5/2/1" gives empty because "2/1" does not read as
    // a whole number. A zero denominator also gives empty rather than an infinity.
    const qsizetype slash = fraction.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    bool numeratorOk = false;
    bool denominatorOk = false;
    const qint64 numerator = fraction.left(slash).toLongLong(&numeratorOk);
    const qint64 denominator = fraction.mid(slash + 1).toLongLong(&denominatorOk);
    if (!numeratorOk || !denominatorOk || denominator == 0)
        return std::nullopt;
    return double(numerator) / double(denominator);
}

} // namespace

std::optional<double> valueOf(const QString &text, Reading reading, const RegionalSettings &settings)
{
    // A lenient answer counts only where readsWholeTextLeniently() accepts the whole text.
    // Reading::None, and any value outside the enum, fall through to empty.
    switch (reading) {
    case Reading::Strict:
        return numbers::readStrict(text, settings);
    case Reading::Lenient:
        if (!numbers::readsWholeTextLeniently(text))
            return std::nullopt;
        return numbers::readLenient(text);
    case Reading::None:
        break;
    }
    return std::nullopt;
}

QString plainNumber(double value, const RegionalSettings &settings)
{
    return numbers::plainText(value, settings);
}

QString lenientNumber(double value, const RegionalSettings &settings)
{
    // A copy, so the caller's settings keep their own separator; only the decimal separator is
    // changed before plainText() runs.
    RegionalSettings withPoint = settings;
    withPoint.decimalSeparator = QStringLiteral(".");
    return numbers::plainText(value, withPoint);
}

FractionForms fractionForms(double value, const RegionalSettings &settings)
{
    // Whole values, infinities and NaN give both forms empty, so 3.0 offers no fraction.
    if (!std::isfinite(value) || value == std::trunc(value))
        return {};
    const clsMath engine(settings);
    FractionForms forms;
    const QString improper = engine.CFrac2(value);
    // Where numerator or denominator would pass the 32-bit range, the engine answers
    // the closest fraction it reached, which need not stand for the value.
    const std::optional<double> quotient = quotientOf(improper);
    // For example 2.5 gives "5/2", whose quotient is exactly 2.5, so it is kept. A quotient more
    // than 1e-11 away leaves both forms empty.
    if (!quotient || std::abs(*quotient - value) > fractionTolerance)
        return {};
    forms.improper = improper;
    // The mixed form is kept only where the engine's answer does not start with '#' and has a
    // space, as "2 1/2" does. Otherwise mixed stays empty while improper is kept.
    if (std::abs(value) >= 1) {
        const QString mixed = engine.Num2Frac(value, 0).trimmed();
        if (!mixed.startsWith(QLatin1Char('#')) && mixed.contains(QLatin1Char(' ')))
            forms.mixed = mixed;
    }
    return forms;
}

std::optional<QString> feetAndInches(double value, LengthUnit unit)
{
    if (unit == LengthUnit::None || !std::isfinite(value))
        return std::nullopt;
    // Feet become inches first. Rounding works on the size alone, and the sign is written back as
    // text further down.
    const double inches = unit == LengthUnit::Feet ? value * 12 : value;
    const double sixteenths = std::round(std::abs(inches) * 16);
    if (!(sixteenths < 9.0e15)) // whole numbers stay exact below 2^53
        return std::nullopt;
    const auto count = static_cast<qint64>(sixteenths);
    // Worked example: 39.375 inches is 630 sixteenths; 630 / 192 gives 3 feet; 54 sixteenths are
    // left, which is 3 inches and 6/16; the gcd of 2 reduces that to 3/8, so the text is 3' 3
    // 3/8".
    const qint64 feet = count / (12 * 16);
    const qint64 wholeInches = count % (12 * 16) / 16;
    qint64 numerator = count % 16;
    qint64 denominator = 16;
    const qint64 common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;

    // The minus sign is written only where the rounded count is not zero, so -0.01 inch reads 0'
    // 0" with no sign.
    QString text = count > 0 && inches < 0 ? QStringLiteral("-") : QString();
    text += QString::number(feet) + QStringLiteral("' ");
    // Whole inches are written where they are not zero or where there is no fraction. So 12 inches
    // gives 1' 0", and 0.375 gives 0' 3/8".
    if (wholeInches > 0 || numerator == 0)
        text += QString::number(wholeInches);
    if (numerator > 0) {
        if (wholeInches > 0)
            text += QLatin1Char(' ');
        text += QString::number(numerator) + QLatin1Char('/') + QString::number(denominator);
    }
    return text + QLatin1Char('"');
}

} // namespace answerforms
