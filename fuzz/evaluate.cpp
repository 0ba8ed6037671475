// The expression evaluator on any text: the answer is one of its error texts or a
// four-place number text within the fixed-point range, and blanks around the
// expression change nothing.

#include "fuzzing.h"

#include "core/numbers/numberrules.h"
#include "engines/evalfunc.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "0", "13", "-2.5", ".3333", "-.5": no leading or trailing zeros, at most four
// decimals, never "-0".
bool isFourPlaceText(const QString &text)
{
    if (text == u"0")
        return true;
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeStart = i;
    while (i < text.size() && isDigit(text.at(i)))
        ++i;
    const qsizetype wholeDigits = i - wholeStart;
    if (wholeDigits > 0 && text.at(wholeStart) == u'0')
        return false;
    if (i == text.size())
        return wholeDigits > 0;
    if (text.at(i) != u'.')
        return false;
    const qsizetype decimals = text.size() - i - 1;
    if (decimals < 1 || decimals > 4 || text.back() == u'0')
        return false;
    for (qsizetype j = i + 1; j < text.size(); ++j) {
        if (!isDigit(text.at(j)))
            return false;
    }
    return true;
}

const QStringList errorTexts = {u"*ERR-?"_s,   u"*ERROR"_s,   u"*ERR-()"_s, u"*ERR-SINAL"_s,
                                u"*ERR-DIV"_s, u"*ERR-OVF"_s, u"*ERR-LEN"_s};

} // namespace

void fuzzOne(const std::uint8_t *data, std::size_t size)
{
    const QString expression = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString answer = EvalFunc::Evaluate(expression);
    if (answer.startsWith(u'*')) {
        FUZZ_CHECK(errorTexts.contains(answer), expression + u" gives " + answer);
    } else {
        FUZZ_CHECK(isFourPlaceText(answer), expression + u" gives " + answer);
        const std::optional<double> value = numbers::readLenient(answer);
        FUZZ_CHECK(value && std::abs(*value) <= 922337203685477.5807, expression + u" gives " + answer);
    }
    const QString blanked = EvalFunc::Evaluate(QString(u"  " + expression + u" "));
    FUZZ_CHECK(blanked == answer, expression + u" gives " + answer + u" but with blanks " + blanked);
}
