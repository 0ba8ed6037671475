#include "calc/numbers/primetest.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <cmath>

std::optional<int> toSixteenBitWhole(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Explicit rather than std::nearbyint, which follows whatever rounding mode is set.
    double whole = std::floor(value);
    // Exact from 1 in magnitude up. Just above -0.5 it may round to a half, and then
    // the even neighbour, 0, is the nearest one as well.
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0))
        whole += 1;
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return static_cast<int>(whole);
}

bool isPrime(int n)
{
    if (n < 2)
        return false;
    if (n % 2 == 0)
        return n == 2;
    // An odd composite has an odd factor no larger than its square root; with n at
    // most 32767 the square d * d stays far inside int.
    for (int d = 3; d * d <= n; d += 2) {
        if (n % d == 0)
            return false;
    }
    return true;
}

Computation testPrime(const QString &entry, const RegionalSettings &settings)
{
    Computation result;
    const std::optional<double> number =
        numbers::readField(primeTestFields, QStringLiteral("Text1"), entry, settings);
    const std::optional<int> n = number ? toSixteenBitWhole(*number) : std::nullopt;
    if (!n)
        return result.fail(
            QStringLiteral("Text1"),
            QCoreApplication::translate("PrimeNumbers", "Number must be from -32768 to 32767."));
    result.write(QStringLiteral("Label2"), isPrime(*n)
                                               ? QCoreApplication::translate("PrimeNumbers", "prime")
                                               : QCoreApplication::translate("PrimeNumbers", "not prime"));
    return result;
}
