#include "core/numbers/numberrules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

// Reading: a text is taken apart into sign, integer digits, fraction digits and a
// decimal exponent (each rule by its own grammar), and one shared step turns that
// into a double with std::from_chars, which is exact and independent of the C
// locale. Writing: std::to_chars gives the value to 15 (or 7) significant digits;
// every text rule then works on those decimal digits alone, so that rounding to n
// decimals rounds the decimal form, not the binary value.

namespace numbers
{
namespace
{

// ---------------------------------------------------------------- reading

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of c as a digit in base 16 or 8, or -1.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

struct WholeNumber {
    double value = 0;
    qsizetype end = 0; // index after the last digit taken
    bool anyDigit = false;
};

// The "&H"/"&O" whole numbers: digits are taken while the value fits 32 bits; a
// digit that would push it past FFFFFFFF ends the number like any other misfit.
// Up to FFFF the value is a signed 16-bit quantity (&HFFFF is -1), above that a
// signed 32-bit one (&H10000 is 65536, &HFFFFFFFF is -1).
WholeNumber readPrefixedWhole(QStringView text, qsizetype from, int base)
{
    WholeNumber number;
    quint64 value = 0;
    qsizetype i = from;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text.at(i), base);
        if (digit < 0)
            break;
        const quint64 next = value * quint64(base) + quint64(digit);
        if (next > 0xFFFFFFFFull)
            break;
        value = next;
        number.anyDigit = true;
    }
    number.end = i;
    number.value = value <= 0xFFFFu ? double(qint16(quint16(value))) : double(qint32(quint32(value)));
    return number;
}

// Which base an "&H"/"&O" prefix at the start of text asks for, or 0.
int prefixedBase(QStringView text)
{
    if (text.size() < 2 || text.at(0) != QLatin1Char('&'))
        return 0;
    const QChar letter = text.at(1).toUpper();
    if (letter == QLatin1Char('H'))
        return 16;
    if (letter == QLatin1Char('O'))
        return 8;
    return 0;
}

// A decimal number taken apart by one of the readings.
struct DecimalParts {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    long long exponent = 0; // saturated far outside the double range
};

// Appends one exponent digit, saturating: 10^(±1e9) is far beyond any double.
void addExponentDigit(long long &exponent, QChar digit)
{
    if (exponent < 1000000000LL)
        exponent = exponent * 10 + (digit.unicode() - u'0');
}

// Whether 0.<digits> x 10^309 is at most 1.79769313486232E+308, the largest
// double written to 15 significant digits.
bool withinLargestWritten(std::string digits)
{
    std::string largest = "179769313486232";
    const std::size_t length = std::max(digits.size(), largest.size());
    digits.resize(length, '0');
    largest.resize(length, '0');
    return digits <= largest;
}

// The double nearest to the parts; empty beyond the double range. Values too
// small for a double become zero of the right sign, as in every arithmetic.
// The plain text of the very largest doubles, "1.79769313486232E+308", lies just
// beyond the range; such texts read as the largest double, so that everything
// the writing rules write reads back.
std::optional<double> toDouble(const DecimalParts &parts)
{
    const std::string digits = parts.integerDigits + parts.fractionDigits;
    const std::size_t first = digits.find_first_not_of('0');
    const double zero = parts.negative ? -0.0 : 0.0;
    if (first == std::string::npos)
        return zero;

    // value = 0.<significant digits> x 10^scale
    const long long scale =
        static_cast<long long>(parts.integerDigits.size()) - static_cast<long long>(first) + parts.exponent;
    if (scale > 400)
        return std::nullopt;
    if (scale < -400)
        return zero;

    std::string buffer = "0." + digits.substr(first) + 'e' + std::to_string(scale);
    double value = 0;
    const auto result = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (result.ec == std::errc::result_out_of_range && scale <= 0)
        return zero; // too small for a double
    if (result.ec != std::errc() || !std::isfinite(value)) {
        if (scale != 309 || !withinLargestWritten(digits.substr(first)))
            return std::nullopt;
        value = std::numeric_limits<double>::max();
    }
    return parts.negative ? -value : value;
}

// ---------------------------------------------------------------- writing

// A value taken to a number of significant digits: d0.d1d2... x 10^exponent.
// No digits means zero.
struct Significant {
    bool negative = false;
    std::string digits; // without trailing zeros
    int exponent = 0;
};

Significant toSignificant(double value, int significantDigits)
{
    Significant result;
    char buffer[64];
    const int precision = qBound(1, significantDigits, 17) - 1;
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));

    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        result.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.')
            result.digits += text[i];
    }
    if (i < text.size()) {
        const char *begin = text.data() + i + 1;
        if (*begin == '+')
            ++begin;
        std::from_chars(begin, text.data() + text.size(), result.exponent);
    }
    const std::size_t last = result.digits.find_last_not_of('0');
    result.digits.erase(last == std::string::npos ? 0 : last + 1);
    return result;
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

QString grouped(const QString &integerDigits, const RegionalSettings &settings)
{
    if (settings.groupSize <= 0 || settings.groupSeparator.isEmpty())
        return integerDigits;
    QString text;
    const qsizetype count = integerDigits.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % settings.groupSize == 0)
            text += settings.groupSeparator;
        text += integerDigits.at(i);
    }
    return text;
}

// Enough decimals for the smallest double written to 15 significant digits.
constexpr int maximumDecimals = 340;

// An amount with exactly `decimals` decimals, rounded half away from zero from
// its 15-digit decimal form, grouped, without sign. `negative` is false when the
// rounded amount is zero: "-0.00" would only confuse.
struct FixedAmount {
    QString text;
    bool negative = false;
};

FixedAmount fixedAmount(double value, int decimals, const RegionalSettings &settings)
{
    const int n = qBound(0, decimals, maximumDecimals);
    const Significant significant = toSignificant(value, 15);
    const bool isZero = significant.digits.empty();
    const int top = isZero ? 0 : std::max(significant.exponent, 0);

    // places[i] holds the digit of place (top - i), from 10^top down to 10^-n.
    std::string places(static_cast<std::size_t>(top + n + 1), '0');
    bool roundUp = false;
    for (std::size_t k = 0; k < significant.digits.size(); ++k) {
        const int place = significant.exponent - int(k);
        if (place >= -n) {
            places[static_cast<std::size_t>(top - place)] = significant.digits[k];
        } else {
            roundUp = place == -n - 1 && significant.digits[k] >= '5';
            break;
        }
    }
    if (roundUp) {
        std::size_t i = places.size();
        while (i > 0 && places[i - 1] == '9')
            places[--i] = '0';
        if (i == 0)
            places.insert(places.begin(), '1');
        else
            ++places[i - 1];
    }

    const std::size_t integerLength = places.size() - static_cast<std::size_t>(n);
    FixedAmount amount;
    amount.text = grouped(QString::fromLatin1(places.data(), qsizetype(integerLength)), settings);
    if (n > 0)
        amount.text += settings.decimalSeparator + QString::fromLatin1(places.data() + integerLength, n);
    amount.negative = significant.negative && places.find_first_not_of('0') != std::string::npos;
    return amount;
}

} // namespace

// ---------------------------------------------------------------- the rules

namespace
{

// The lenient reading, and whether it took every character of the text (blanks,
// tabs and line feeds aside) as part of its number.
struct LenientReading {
    std::optional<double> value;
    bool wholeText = false;
};

LenientReading readLeniently(QStringView text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            cleaned += c;
    }

    if (const int base = prefixedBase(cleaned)) {
        const WholeNumber number = readPrefixedWhole(cleaned, 2, base);
        return {number.value, number.anyDigit && number.end == cleaned.size()};
    }

    DecimalParts parts;
    qsizetype i = 0;
    if (i < cleaned.size() && (cleaned.at(i) == QLatin1Char('-') || cleaned.at(i) == QLatin1Char('+'))) {
        parts.negative = cleaned.at(i) == QLatin1Char('-');
        ++i;
    }
    bool seenPoint = false;
    for (; i < cleaned.size(); ++i) {
        const QChar c = cleaned.at(i);
        if (isAsciiDigit(c))
            (seenPoint ? parts.fractionDigits : parts.integerDigits) += char(c.unicode());
        else if (c == QLatin1Char('.') && !seenPoint)
            seenPoint = true;
        else
            break;
    }
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return {0.0, false};

    // An exponent letter counts only when a digit follows it (after a sign).
    qsizetype end = i;
    if (i < cleaned.size()) {
        const QChar letter = cleaned.at(i).toUpper();
        if (letter == QLatin1Char('E') || letter == QLatin1Char('D')) {
            qsizetype j = i + 1;
            bool negativeExponent = false;
            if (j < cleaned.size() &&
                (cleaned.at(j) == QLatin1Char('-') || cleaned.at(j) == QLatin1Char('+'))) {
                negativeExponent = cleaned.at(j) == QLatin1Char('-');
                ++j;
            }
            const qsizetype firstExponentDigit = j;
            for (; j < cleaned.size() && isAsciiDigit(cleaned.at(j)); ++j)
                addExponentDigit(parts.exponent, cleaned.at(j));
            if (negativeExponent)
                parts.exponent = -parts.exponent;
            if (j > firstExponentDigit)
                end = j;
        }
    }
    return {toDouble(parts), end == cleaned.size()};
}

} // namespace

std::optional<double> readLenient(QStringView text)
{
    return readLeniently(text).value;
}

bool readsWholeTextLeniently(QStringView text)
{
    return readLeniently(text).wholeText;
}

namespace
{

// The strict reading's grammar, over a text without blanks around it:
//   [ "(" ] { sign | currency symbol } number { sign | currency symbol } [ ")" ]
// with at most one sign and one symbol, blanks only beside the symbol, and
// parentheses only without a sign. The number is digits with group separators,
// at most one decimal separator and an optional exponent.
class StrictReader
{
public:
    StrictReader(QStringView text, const RegionalSettings &settings) : m_text(text), m_settings(settings) {}

    std::optional<double> read()
    {
        bool inParentheses = false;
        if (m_text.startsWith(QLatin1Char('(')) && m_text.endsWith(QLatin1Char(')'))) {
            inParentheses = true;
            m_text = m_text.mid(1, m_text.size() - 2).trimmed();
        }
        readAffixes();
        if (!readNumber())
            return std::nullopt;
        readAffixes();
        skipBlanks();
        if (m_pos != m_text.size() || (inParentheses && m_signSeen))
            return std::nullopt;
        m_parts.negative = m_parts.negative || inParentheses;
        return toDouble(m_parts);
    }

private:
    QChar at(qsizetype i) const { return i < m_text.size() ? m_text.at(i) : QChar(); }
    bool startsHere(const QString &what) const
    {
        return !what.isEmpty() && m_text.mid(m_pos).startsWith(what);
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    // Signs and the currency symbol before or after the number. Blanks may stand
    // only beside the symbol ("$ 5", "5,00 €"): a sign keeps to its number.
    void readAffixes()
    {
        for (;;) {
            const qsizetype before = m_pos;
            skipBlanks();
            const bool blanks = m_pos != before;
            if (!m_symbolSeen && startsHere(m_settings.currencySymbol)) {
                m_symbolSeen = true;
                m_afterSymbol = true;
                m_pos += m_settings.currencySymbol.size();
                continue;
            }
            if ((!blanks || m_afterSymbol) && !m_signSeen && readSign()) {
                m_afterSymbol = false;
                continue;
            }
            m_pos = before; // blanks belong to whatever follows
            return;
        }
    }

    bool readSign()
    {
        const QChar c = at(m_pos);
        if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212)) {
            m_parts.negative = c != QLatin1Char('+');
            ++m_pos;
        } else if (startsHere(m_settings.negativeSign)) {
            m_parts.negative = true;
            m_pos += m_settings.negativeSign.size();
        } else {
            return false;
        }
        m_signSeen = true;
        return true;
    }

    bool isGroupSeparatorAt(qsizetype i) const
    {
        const QString &separator = m_settings.groupSeparator;
        if (separator.isEmpty() || m_settings.groupSize <= 0)
            return false;
        // A blank separator may be typed as any blank (no-break space or not).
        if (separator.size() == 1 && separator.at(0).isSpace())
            return at(i).isSpace();
        return m_text.mid(i).startsWith(separator);
    }

    qsizetype groupSeparatorLength() const { return m_settings.groupSeparator.size(); }

    bool readNumber()
    {
        if (m_afterSymbol)
            skipBlanks();
        m_afterSymbol = false;
        const qsizetype start = m_pos;
        return readIntegerPart() && readFraction() && m_pos > start && readExponent();
    }

    // Integer digits; group separators only between digits, the first group 1 to
    // groupSize digits, every later one exactly groupSize. So under United States
    // settings "1,5" is refused: a misplaced grouping comma is far more likely a
    // decimal comma typed by mistake than a thousand separator.
    bool readIntegerPart()
    {
        int groupLength = 0;
        bool grouped = false;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (isAsciiDigit(c)) {
                m_parts.integerDigits += char(c.unicode());
                ++groupLength;
                ++m_pos;
            } else if (groupLength > 0 && isGroupSeparatorAt(m_pos) &&
                       isAsciiDigit(at(m_pos + groupSeparatorLength()))) {
                if (grouped ? groupLength != m_settings.groupSize : groupLength > m_settings.groupSize)
                    return false;
                grouped = true;
                groupLength = 0;
                m_pos += groupSeparatorLength();
            } else {
                break;
            }
        }
        return !grouped || groupLength == m_settings.groupSize;
    }

    bool readFraction()
    {
        if (!startsHere(m_settings.decimalSeparator))
            return true;
        m_pos += m_settings.decimalSeparator.size();
        while (m_pos < m_text.size() && isAsciiDigit(m_text.at(m_pos))) {
            m_parts.fractionDigits += char(m_text.at(m_pos).unicode());
            ++m_pos;
        }
        return !(m_parts.integerDigits.empty() && m_parts.fractionDigits.empty());
    }

    bool readExponent()
    {
        if (m_parts.integerDigits.empty() && m_parts.fractionDigits.empty())
            return false;
        if (at(m_pos).toUpper() != QLatin1Char('E'))
            return true;
        qsizetype i = m_pos + 1;
        bool negative = false;
        if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-')) {
            negative = at(i) == QLatin1Char('-');
            ++i;
        }
        if (!isAsciiDigit(at(i)))
            return false;
        for (; isAsciiDigit(at(i)); ++i)
            addExponentDigit(m_parts.exponent, at(i));
        if (negative)
            m_parts.exponent = -m_parts.exponent;
        m_pos = i;
        return true;
    }

    QStringView m_text;
    const RegionalSettings &m_settings;
    qsizetype m_pos = 0;
    bool m_signSeen = false;
    bool m_symbolSeen = false;
    bool m_afterSymbol = false; // the last part read was the currency symbol
    DecimalParts m_parts;
};

} // namespace

std::optional<double> readStrict(QStringView text, const RegionalSettings &settings)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // "&H"/"&O" whole numbers stand alone, without sign, symbol or parentheses;
    // digits left over beyond FFFFFFFF make the text no number.
    if (const int base = prefixedBase(trimmed)) {
        const WholeNumber whole = readPrefixedWhole(trimmed, 2, base);
        if (!whole.anyDigit || whole.end != trimmed.size())
            return std::nullopt;
        return whole.value;
    }
    return StrictReader(trimmed, settings).read();
}

std::optional<double> readField(const FieldReadings &fields, const QString &field, QStringView text,
                                const RegionalSettings &settings)
{
    switch (readingOf(fields, field)) {
    case Reading::Lenient:
        return readLenient(text);
    case Reading::Strict:
        return readStrict(text, settings);
    case Reading::None:
        break;
    }
    qWarning("readField: %s is not read as a number", qUtf8Printable(field));
    return std::nullopt;
}

QString plainText(double value, const RegionalSettings &settings, int significantDigits)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const Significant s = toSignificant(value, significantDigits);
    if (s.digits.empty())
        return QStringLiteral("0"); // negative zero too

    const QString digits = QString::fromLatin1(s.digits.data(), qsizetype(s.digits.size()));
    QString text = s.negative ? QStringLiteral("-") : QString();
    if (s.exponent >= -4 && s.exponent <= 14) {
        if (s.exponent >= 0) {
            const qsizetype integerLength = s.exponent + 1;
            text += digits.left(integerLength);
            if (digits.size() < integerLength)
                text += QString(integerLength - digits.size(), QLatin1Char('0'));
            if (digits.size() > integerLength)
                text += settings.decimalSeparator + digits.mid(integerLength);
        } else {
            text += QLatin1Char('0') + settings.decimalSeparator +
                    QString(-s.exponent - 1, QLatin1Char('0')) + digits;
        }
        return text;
    }

    text += digits.left(1);
    if (digits.size() > 1)
        text += settings.decimalSeparator + digits.mid(1);
    text += QLatin1Char('E') + QLatin1Char(s.exponent < 0 ? '-' : '+') +
            QStringLiteral("%1").arg(std::abs(s.exponent), 2, 10, QLatin1Char('0'));
    return text;
}

QString fixedText(double value, int decimals, const RegionalSettings &settings)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const FixedAmount amount = fixedAmount(value, decimals, settings);
    return amount.negative ? settings.negativeSign + amount.text : amount.text;
}

QString moneyText(double value, const RegionalSettings &settings)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    return QLatin1Char('$') + fixedText(value, 2, settings);
}

QString currencyText(double value, const RegionalSettings &settings)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const FixedAmount amount = fixedAmount(value, settings.currencyDecimals, settings);

    // The locale's own writing of 1 (or -1) with the amount put in place of "1.00".
    const QString &pattern =
        amount.negative ? settings.currencyNegativePattern : settings.currencyPositivePattern;
    QString unit = QStringLiteral("1");
    if (settings.currencyDecimals > 0)
        unit += settings.decimalSeparator + QString(settings.currencyDecimals, QLatin1Char('0'));
    const qsizetype at = pattern.indexOf(unit);
    if (at >= 0)
        return pattern.left(at) + amount.text + pattern.mid(at + unit.size());

    // Settings without patterns: put them together from the single fields.
    const QString blank = settings.currencySpaced ? QStringLiteral(" ") : QString();
    const QString body = settings.currencySymbolFirst ? settings.currencySymbol + blank + amount.text
                                                      : amount.text + blank + settings.currencySymbol;
    if (!amount.negative)
        return body;
    if (settings.currencyNegativeInParentheses)
        return QLatin1Char('(') + body + QLatin1Char(')');
    return settings.negativeSign + body;
}

QString currencyText(const QString &text, const RegionalSettings &settings)
{
    const std::optional<double> value = readStrict(text, settings);
    return value ? currencyText(*value, settings) : text;
}

} // namespace numbers
