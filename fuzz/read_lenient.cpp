// The lenient reading of any text: never NaN or infinite, blind to blanks, tabs and
// line feeds, and unmoved by a character after the number that cannot belong to it.

#include "fuzzing.h"

#include "core/numbers/numberrules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

QString shown(const std::optional<double> &value)
{
    return value ? exact(*value) : u"(beyond the double range)"_s;
}

} // namespace

void fuzzOne(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<double> value = numbers::readLenient(text);
    FUZZ_CHECK(!value || std::isfinite(*value), text + u" reads " + shown(value));

    const std::optional<double> blanked = numbers::readLenient(QString(u" \t" + text + u"\n "));
    FUZZ_CHECK(blanked == value, text + u": " + shown(value) + u" but with blanks " + shown(blanked));

    const std::optional<double> followed = numbers::readLenient(QString(text + u'#'));
    FUZZ_CHECK(followed == value, text + u": " + shown(value) + u" but followed by # " + shown(followed));
}
