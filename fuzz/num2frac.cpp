// Num2Frac on any double and count of repeating digits, under United States or
// German settings: the answer is an error text, the number's own text, or a mixed
// number whose fraction is in lowest terms and, without repeating digits, whose
// value is the number taken to 15 significant digits.

#include "fuzzing.h"

#include "core/numbers/numberrules.h"
#include "engines/clsmath.h"

#include <QRegularExpression>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

void fuzzOne(const std::uint8_t *data, std::size_t size)
{
    Bytes input(data, size);
    const double value = input.takeDouble();
    const auto repeating = static_cast<qint16>(input.take(2));
    const bool isGerman = input.takeByte() & 1;
    const RegionalSettings &settings = isGerman ? german() : unitedStates();
    const QString answer = clsMath(settings).Num2Frac(value, repeating);
    const QString where = (isGerman ? u"German: "_s : u"United States: "_s) + exact(value) + u" repeating " +
                          QString::number(repeating) + u" gives \"" + answer + u'"';

    if (answer.startsWith(u"#Error ")) {
        FUZZ_CHECK(answer == u"#Error 6" || answer == u"#Error 11", where);
        return;
    }
    if (!answer.contains(u'/')) {
        FUZZ_CHECK(answer == numbers::plainText(value, settings), where);
        return;
    }

    static const QRegularExpression mixed(u"^(-?[0-9]*) ([0-9]+)/([0-9]+)$"_s);
    const QRegularExpressionMatch match = mixed.match(answer);
    FUZZ_CHECK(match.hasMatch(), where);
    const QString whole = match.captured(1);
    const qint64 numerator = match.captured(2).toLongLong();
    const qint64 denominator = match.captured(3).toLongLong();
    FUZZ_CHECK(denominator > 0 && denominator <= 2147483647 && numerator <= 2147483647, where);
    FUZZ_CHECK(std::gcd(numerator, denominator) == 1, where);
    FUZZ_CHECK(whole != u"0" && whole != u"-", where);

    if (repeating <= 0) {
        // The fraction is the decimals over a power of ten, so below one.
        FUZZ_CHECK(numerator < denominator, where);
        const double wholeValue = whole.isEmpty() || whole == u"-0" ? 0.0 : whole.toDouble();
        const double magnitude = std::abs(wholeValue) + double(numerator) / double(denominator);
        const double expected = std::abs(*numbers::readStrict(numbers::plainText(value, settings), settings));
        FUZZ_CHECK(std::abs(magnitude - expected) <= 1e-14 * std::max(1.0, expected), where);
        FUZZ_CHECK(whole.startsWith(u'-') == (value < 0), where);
    }
}
