#include "engines/clsmath.h"

#include "core/numbers/numberrules.h"
#include "engines/fractionwalk.h"

#include <cmath>
#include <limits>
#include <optional>

// Num2Frac: the number's plain text -> whole part and decimal digits -> digits over
// a power of ten (or, with repeating digits, the difference of two shifted
// values over 10^R - 1, both doubled) -> reduced by their greatest common divisor.
// Failures are thrown as a number inside and come back as "#Error n".

using namespace Qt::StringLiterals;

namespace
{

constexpr qint32 int32Max = std::numeric_limits<qint32>::max();
constexpr double tolerance = fractionwalk::tolerance;

constexpr int invalidArgument = 5;
constexpr int overflow = 6;
constexpr int divisionByZero = 11;

// To the nearest 32-bit integer, an exact half to the even neighbour; empty
// beyond the 32-bit range.
std::optional<qint32> toInt32(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= int32Max))
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

} // namespace

clsMath::clsMath(const RegionalSettings &settings) : settings(settings) {}

QString clsMath::Num2Frac(double dblValue, qint16 Repdigit) const
{
    try {
        return num2FracOrThrow(dblValue, Repdigit);
    } catch (const Failure &failure) {
        return u"#Error "_s + QString::number(failure.number);
    }
}

QString clsMath::num2FracOrThrow(double dblValue, qint16 Repdigit) const
{
    const QChar separator(static_cast<char16_t>(GetDecimalSep()));
    if (!std::isfinite(dblValue))
        throw Failure{overflow};
    const QString s = numbers::plainText(dblValue, settings);

    qsizetype at = s.indexOf(separator);
    if (at < 0)
        at = s.indexOf(u'.');
    if (at < 0)
        return s;
    QString whole = s.left(at);
    QString digits = s.mid(at + 1);

    const auto checkedInt32 = [](double value) {
        if (const std::optional<qint32> integer = toInt32(value))
            return *integer;
        throw Failure{overflow};
    };

    qint32 numerator = 0;
    qint32 denominator = 0;
    if (Repdigit <= 0) {
        const qint32 powerOfTen = checkedInt32(std::pow(10.0, double(digits.size())));
        const std::optional<double> digitsValue = numbers::readStrict(digits, settings);
        if (!digitsValue)
            throw Failure{overflow};
        const qint32 digitsNumber = checkedInt32(*digitsValue);
        const qint32 g = GetGCD(powerOfTen, digitsNumber);
        numerator = digitsNumber / g;
        denominator = powerOfTen / g;
    } else {
        // The digits of a number in exponent form include the exponent: they cannot
        // repeat, and such a number has no 32-bit fraction of this kind anyway.
        for (QChar digit : std::as_const(digits)) {
            if (digit < u'0' || digit > u'9')
                throw Failure{overflow};
        }
        // 2 (10^R - 1) leaves the 32-bit range from ten repeating digits on, whatever
        // the digits are: said before padding the digits to as many as 32767.
        if (Repdigit >= 10)
            throw Failure{overflow};
        const int repeating = Repdigit;
        digits = digits.leftJustified(repeating, u'0');
        // 0.333 with one repeating digit: x = 0.333, x2 = 0.3333, 10 x2 - x = 3
        // = 3/9 of the repeating unit; both terms are doubled so that a half
        // rounds cleanly.
        const double x = readDecimalFraction(digits, separator);
        const double x2 = readDecimalFraction(digits + digits.right(repeating), separator);
        const double p = std::pow(10.0, repeating);
        if (!std::isfinite(p))
            throw Failure{overflow};
        double t = roundTo15Digits(p * x2);
        t = roundTo15Digits(t - x);
        const qint32 a = checkedInt32(2 * (p - 1));
        const qint32 b = checkedInt32(2 * t);
        const qint32 g = GetGCD(a, b);
        numerator = b / g;
        denominator = a / g;
    }

    if (whole == u"0")
        whole.clear();
    return whole + u' ' + QString::number(numerator) + u'/' + QString::number(denominator);
}

// Fifteen-digit rounding: the plain text of the value read back strictly.
double clsMath::roundTo15Digits(double value) const
{
    if (!std::isfinite(value))
        throw Failure{overflow};
    const std::optional<double> rounded = numbers::readStrict(numbers::plainText(value, settings), settings);
    if (!rounded)
        throw Failure{overflow};
    return *rounded;
}

// The value of "0<separator><digits>".
double clsMath::readDecimalFraction(const QString &digits, QChar separator) const
{
    const std::optional<double> value = numbers::readStrict(QString(u'0' + separator + digits), settings);
    if (!value)
        throw Failure{overflow};
    return *value;
}

qint32 clsMath::GetDecimalSep() const
{
    // One character fits; a longer separator cannot be told by its first one.
    if (settings.decimalSeparator.size() > 1)
        throw Failure{invalidArgument};
    if (settings.decimalSeparator.isEmpty() || settings.decimalSeparator.front().isNull())
        return u'.';
    return settings.decimalSeparator.front().unicode();
}

qint32 clsMath::GetGCD(qint32 a, qint32 b)
{
    // The absolute value of the smallest 32-bit integer is beyond the range.
    if (a == std::numeric_limits<qint32>::min() || b == std::numeric_limits<qint32>::min())
        throw Failure{overflow};
    a = std::abs(a);
    b = std::abs(b);
    if (b == 0)
        throw Failure{divisionByZero};
    qint32 r = a % b;
    while (r > 0) {
        a = b;
        b = r;
        r = a % b;
    }
    return b;
}

QString clsMath::CFrac2(double y) const
{
    if (y == 0)
        return u"0"_s;
    if (std::isnan(y))
        return u"#Error "_s + QString::number(invalidArgument);
    const QString sign = y < 0 ? u"-"_s : QString();
    const double a = std::abs(y);

    // Beyond either end the walk only climbs one way to the 32-bit bound, never
    // within the tolerance: its closest fraction is known without the 2^31 steps.
    if (a - int32Max > tolerance)
        return sign + QString::number(int32Max) + u"/1";
    if (1.0 / int32Max - a > tolerance)
        return sign + u"1/" + QString::number(int32Max);

    const fractionwalk::Fraction fraction = fractionwalk::walkTowards(a);
    return sign + QString::number(fraction.numerator) + u'/' + QString::number(fraction.denominator);
}
