// The strict reading of any text under United States and German settings: a
// number it accepts is finite, blanks around the text change nothing, and the
// currency text of the text is the currency text of its value (or the text itself
// when it is no number).

#include "fuzzing.h"

#include "core/numbers/numberrules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

void check(const QString &text, const RegionalSettings &settings, const QString &region)
{
    const std::optional<double> value = numbers::readStrict(text, settings);
    const QString where = region + u": \"" + text + u"\" ";
    FUZZ_CHECK(!value || std::isfinite(*value), where + exact(*value));

    const std::optional<double> blanked = numbers::readStrict(QString(u"  " + text + u" "), settings);
    FUZZ_CHECK(blanked == value, where + u"changes with blanks around it");

    const QString currency = numbers::currencyText(text, settings);
    if (value)
        FUZZ_CHECK(currency == numbers::currencyText(*value, settings), where + u"currency " + currency);
    else
        FUZZ_CHECK(currency == text, where + u"is no number but its currency text is " + currency);
}

} // namespace

void fuzzOne(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    check(text, unitedStates(), u"United States"_s);
    check(text, german(), u"German"_s);
}
