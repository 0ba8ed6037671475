// The writing rules on any double, under United States or German settings, read
// back by the strict reading: the plain text gives the value taken to 15 (or 7)
// significant digits, the fixed text with n decimals and the currency text give
// it rounded to n (or 2) places, and writing what was read back gives the same
// text again.

#include "fuzzing.h"

#include "core/numbers/numberrules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

using namespace Qt::StringLiterals;

namespace
{

// The value taken to `digits` significant digits by the standard library; the
// plain text of the very largest doubles lies just beyond the range and reads
// back as the largest double.
double toSignificantDigits(double value, int digits)
{
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    double result = 0;
    const auto read = std::from_chars(buffer, written.ptr, result);
    if (read.ec == std::errc::result_out_of_range)
        return std::copysign(std::numeric_limits<double>::max(), value);
    return result;
}

void checkPlain(double value, const RegionalSettings &settings, int digits, const QString &where)
{
    const QString text = numbers::plainText(value, settings, digits);
    const std::optional<double> readBack = numbers::readStrict(text, settings);
    const double expected = toSignificantDigits(value, digits);
    FUZZ_CHECK(readBack && *readBack == expected,
               where + u" plain text " + text + u" reads " + (readBack ? exact(*readBack) : u"nothing"_s));
}

// `text` is `value` written with `decimals` decimals by `write`: it reads back as
// the value rounded to that many places, and writing that gives the text again.
template <typename Write>
void checkRounded(double value, int decimals, const QString &text, Write write,
                  const RegionalSettings &settings, const QString &where)
{
    const std::optional<double> readBack = numbers::readStrict(text, settings);
    FUZZ_CHECK(readBack, where + u" " + text + u" does not read back");
    const double fifteen = toSignificantDigits(value, 15);
    const double half = 0.5 * std::pow(10.0, -decimals);
    const double slack =
        4 * std::numeric_limits<double>::epsilon() * std::max(std::abs(fifteen), std::abs(*readBack));
    FUZZ_CHECK(std::abs(*readBack - fifteen) <= half * (1 + 1e-9) + slack,
               where + u" " + text + u" reads " + exact(*readBack));
    const QString again = write(*readBack);
    FUZZ_CHECK(again == text, where + u" " + text + u" written again is " + again);
}

} // namespace

void fuzzOne(const std::uint8_t *data, std::size_t size)
{
    Bytes input(data, size);
    const double value = input.takeDouble();
    const std::uint8_t choice = input.takeByte();
    const bool isGerman = choice & 1;
    const int decimals = choice >> 2; // 0 to 63
    const RegionalSettings &settings = isGerman ? german() : unitedStates();
    const QString where = (isGerman ? u"German: "_s : u"United States: "_s) + exact(value);

    if (!std::isfinite(value)) {
        // "NaN", "Infinity": written, but no number to read back.
        const QString text = numbers::plainText(value, settings);
        FUZZ_CHECK(!numbers::readStrict(text, settings), where + u" reads back from " + text);
        FUZZ_CHECK(numbers::currencyText(text, settings) == text, where);
        return;
    }

    checkPlain(value, settings, 15, where);
    checkPlain(value, settings, 7, where);

    const auto fixed = [&](double v) { return numbers::fixedText(v, decimals, settings); };
    checkRounded(value, decimals, fixed(value), fixed, settings,
                 where + u", " + QString::number(decimals) + u" decimals:");

    const auto currency = [&](double v) { return numbers::currencyText(v, settings); };
    const QString currencyText = currency(value);
    checkRounded(value, settings.currencyDecimals, currencyText, currency, settings, where + u", currency:");
    FUZZ_CHECK(numbers::currencyText(numbers::plainText(value, settings), settings) ==
                   currency(toSignificantDigits(value, 15)),
               where + u" currency text of the plain text");

    if (!isGerman) {
        const auto money = [&](double v) { return numbers::moneyText(v, settings); };
        checkRounded(value, 2, money(value), money, settings, where + u", money:");
    }
}
