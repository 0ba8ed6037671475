#include "engines/evalfunc.h"

#include "core/numbers/numberrules.h"

#include <QList>

#include <array>
#include <cmath>
#include <optional>

// Data flow of one call: normalised text -> for each ")" from the left, the group
// before it is tokenized into cells, signs are folded into numbers, the operators
// are applied class by class on the token table and the four-place result replaces
// the group -> the remaining text is reduced the same way and is the answer.

namespace
{

using namespace Qt::StringLiterals;

const QString errorEmpty = u"*ERR-?"_s;
const QString errorCharacter = u"*ERROR"_s;
const QString errorParentheses = u"*ERR-()"_s;
const QString errorSign = u"*ERR-SINAL"_s;
const QString errorDivision = u"*ERR-DIV"_s;
const QString errorOverflow = u"*ERR-OVF"_s;
const QString errorTooLong = u"*ERR-LEN"_s;

const QString allowedCharacters = u"()0123456789+-/*.E"_s;

// Both tables hold at most this many cells in use, from index 1.
constexpr int maxCells = 100;

enum CellKind : qint16 { EmptyCell = 0, NumberCell = 1, OperatorCell = 2 };

struct TokenCell {
    qint16 Kind = EmptyCell;
    QString Text;

    void clear()
    {
        Kind = EmptyCell;
        Text.clear();
    }
};

// A value in ten-thousandths, the four-decimal fixed point of sums and results,
// rounded to nearest with an exact half to the even neighbour (the default
// floating-point rounding mode); empty beyond the 64-bit range. The whole part is
// scaled in integers: scaling the double itself would lose the last digits of
// values beyond 2^53 ten-thousandths (922337203685477 would come out as
// 922337203685476.9664).
std::optional<qint64> toTenThousandths(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    if (std::abs(whole) > 922337203685477.0)
        return std::nullopt;
    const qint64 wholePart = static_cast<qint64>(whole) * 10000;
    const qint64 fractionPart = static_cast<qint64>(std::nearbyint((value - whole) * 10000.0));
    qint64 tenThousandths = 0;
    if (__builtin_add_overflow(wholePart, fractionPart, &tenThousandths))
        return std::nullopt;
    return tenThousandths;
}

// "13", ".5", "-.5", "2.5", ".3333", "0": no grouping, no leading zero, no
// trailing zeros, always "." as the decimal point.
QString fourPlaceText(qint64 tenThousandths)
{
    if (tenThousandths == 0)
        return u"0"_s;
    const quint64 magnitude =
        tenThousandths < 0 ? 0 - static_cast<quint64>(tenThousandths) : static_cast<quint64>(tenThousandths);
    QString text;
    if (tenThousandths < 0)
        text += u'-';
    if (const quint64 whole = magnitude / 10000; whole != 0)
        text += QString::number(whole);
    if (const quint64 fraction = magnitude % 10000; fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text;
}

// The value to 15 significant digits by the plain number rule, always with "." as
// the decimal point so that the lenient reading takes it back ("0.333333333333333",
// "1.5E+300"); empty when that is beyond the double range.
std::optional<QString> fifteenDigitText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    static const RegionalSettings fullStop = RegionalSettings::fromLocale(QLocale::c());
    QString text = numbers::plainText(value, fullStop);
    const std::optional<double> readBack = numbers::readLenient(text);
    if (!readBack || !std::isfinite(*readBack))
        return std::nullopt;
    return text;
}

// The working state of one call of Evaluate.
class Evaluation
{
public:
    QString run(QStringView expression);

private:
    std::optional<QString> reduceGroupText(QStringView group);
    bool tokenizeGroup(QStringView group);
    bool reduceGroup();
    bool applyOperator(QChar op);
    bool addUp();
    int findToken(QChar op) const;
    void collapse(int k);
    bool fail(const QString &text)
    {
        errorText = text;
        return false;
    }

    // Index 0 is never written by the tokenizer but may receive a power's value
    // when the operator stands first; index maxCells + 1 stays empty so that the
    // right operand of an operator in the last cell reads as 0.
    std::array<TokenCell, maxCells + 2> tokens;
    int tokenCount = 0;
    QString errorText;
};

QString Evaluation::run(QStringView expression)
{
    QString working;
    working.reserve(expression.size());
    for (QChar ch : expression) {
        if (ch != u' ')
            working += ch;
    }
    working = working.toUpper();

    if (working.isEmpty())
        return errorEmpty;
    for (QChar ch : std::as_const(working)) {
        if (!allowedCharacters.contains(ch))
            return errorCharacter;
    }
    qsizetype opened = 0;
    qsizetype closed = 0;
    for (QChar ch : std::as_const(working)) {
        if (ch == u'(') {
            ++opened;
        } else if (ch == u')') {
            if (closed >= opened)
                return errorParentheses;
            ++closed;
        }
    }
    if (opened != closed)
        return errorParentheses;

    // Rewriting the innermost group in place and rescanning from the start would
    // cost a pass over the whole text per group. Equivalently, the text left of the
    // scan position is kept in `reduced` (it never holds a ")"), the positions of
    // its "(" on a stack; each ")" closes the group after the last "(", whose
    // result then replaces it at the end of `reduced`.
    QString reduced;
    reduced.reserve(working.size());
    QList<qsizetype> openPositions;
    for (QChar ch : std::as_const(working)) {
        if (ch == u')') {
            const qsizetype start = openPositions.takeLast();
            const std::optional<QString> result = reduceGroupText(QStringView(reduced).sliced(start + 1));
            if (!result)
                return errorText;
            reduced.truncate(start);
            reduced += *result;
        } else {
            if (ch == u'(')
                openPositions.append(reduced.size());
            reduced += ch;
        }
    }
    return reduceGroupText(reduced).value_or(errorText);
}

std::optional<QString> Evaluation::reduceGroupText(QStringView group)
{
    if (!tokenizeGroup(group) || !reduceGroup())
        return std::nullopt;
    return tokens[1].Text;
}

bool Evaluation::tokenizeGroup(QStringView group)
{
    for (int i = 1; i <= maxCells; ++i)
        tokens[i].clear();

    // First pass: digits and points gather into number cells, each operator gets a
    // cell of its own. Two spare cells past the end stay empty for the look-ahead
    // of the second pass.
    std::array<TokenCell, maxCells + 3> cells;
    int c = 1;
    for (QChar ch : group) {
        if ((ch >= u'0' && ch <= u'9') || ch == u'.') {
            if (c > maxCells)
                return fail(errorTooLong);
            cells[c].Kind = NumberCell;
            cells[c].Text += ch;
        } else if (ch == u'+' || ch == u'-' || ch == u'/' || ch == u'*' || ch == u'E') {
            if (cells[c].Kind > EmptyCell)
                ++c;
            if (c > maxCells)
                return fail(errorTooLong);
            cells[c].Kind = OperatorCell;
            cells[c].Text = ch;
            ++c;
        }
    }
    // Cell c is part of the group even when empty (after a final operator).
    if (c > maxCells)
        return fail(errorTooLong);

    // Second pass: fold "+" and "-" into the number that follows them.
    const auto isSign = [](const TokenCell &cell, QChar sign) {
        return cell.Kind == OperatorCell && cell.Text == sign;
    };
    int count = 1;
    for (int j = 1; j <= c; ++j) {
        const TokenCell &cell = cells[j];
        const TokenCell &next = cells[j + 1];
        const TokenCell &afterNext = cells[j + 2];
        TokenCell &token = tokens[count];
        if (cell.Kind == OperatorCell && cell.Text != u"-" && j == 1)
            return fail(errorSign);
        if (isSign(cell, u'-') || isSign(cell, u'+')) {
            const bool minus = cell.Text == u"-";
            token.Kind = NumberCell;
            if (next.Kind == NumberCell) {
                token.Text = cell.Text + next.Text;
                j += 1;
            } else if (isSign(next, u'-')) {
                token.Text = minus ? afterNext.Text : QString(u'-' + afterNext.Text);
                j += 2;
            } else if (isSign(next, u'+')) {
                token.Text = minus ? QString(u'-' + afterNext.Text) : afterNext.Text;
                j += 2;
            } else {
                return fail(errorSign);
            }
        } else if (cell.Kind == NumberCell) {
            token = {NumberCell, cell.Text};
        } else {
            token = {OperatorCell, cell.Text};
        }
        ++count;
    }
    tokenCount = count - 1;
    return true;
}

bool Evaluation::reduceGroup()
{
    if (!applyOperator(u'E') || !applyOperator(u'/') || !applyOperator(u'*') || !addUp())
        return false;
    const std::optional<double> value = numbers::readLenient(tokens[1].Text);
    const std::optional<qint64> rounded = value ? toTenThousandths(*value) : std::nullopt;
    if (!rounded)
        return fail(errorOverflow);
    tokens[1].Text = fourPlaceText(*rounded);
    return true;
}

// Applies every occurrence of one operator, left to right: the value of the
// tokens either side replaces the left one, and the table closes up.
bool Evaluation::applyOperator(QChar op)
{
    for (int k = findToken(op); k != 0; k = findToken(op)) {
        const std::optional<double> left = numbers::readLenient(tokens[k - 1].Text);
        const std::optional<double> right = numbers::readLenient(tokens[k + 1].Text);
        if (op == u'/' && right && *right == 0)
            return fail(errorDivision);
        if (!left || !right)
            return fail(errorOverflow);
        double value = 0;
        if (op == u'E')
            value = std::pow(*left, *right);
        else if (op == u'/')
            value = *left / *right;
        else
            value = *left * *right;
        const std::optional<QString> text = fifteenDigitText(value);
        if (!text)
            return fail(errorOverflow);
        tokens[k - 1].Text = *text;
        collapse(k);
    }
    return true;
}

// The sum of all tokens, each rounded to four places first, in fixed point.
bool Evaluation::addUp()
{
    if (tokenCount <= 1)
        return true;
    qint64 sum = 0;
    for (int i = 1; i <= tokenCount; ++i) {
        const std::optional<double> value = numbers::readLenient(tokens[i].Text);
        const std::optional<qint64> term = value ? toTenThousandths(*value) : std::nullopt;
        if (!term || __builtin_add_overflow(sum, *term, &sum))
            return fail(errorOverflow);
    }
    tokens[1].Text = fourPlaceText(sum);
    return true;
}

// The first token whose text is the operator, whatever its kind; 0 when none.
int Evaluation::findToken(QChar op) const
{
    for (int i = 1; i <= tokenCount; ++i) {
        if (tokens[i].Text.size() == 1 && tokens[i].Text.front() == op)
            return i;
    }
    return 0;
}

// Removes the operator at k and its right operand; the tokens after them move two
// places down.
void Evaluation::collapse(int k)
{
    tokens[k].clear();
    tokens[k + 1].clear();
    for (int i = k + 2; i <= tokenCount; ++i) {
        tokens[i - 2] = tokens[i];
        tokens[i].clear();
    }
    tokenCount -= 2;
}

} // namespace

namespace EvalFunc
{

QString Evaluate(QStringView expression)
{
    return Evaluation().run(expression);
}

} // namespace EvalFunc
