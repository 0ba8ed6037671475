/*
 * Table-driven checks of EvalFunc::Evaluate, which turns expression text into either a value text
 * with at most four decimals or an error text beginning with an asterisk. The rows fix its rules:
 * the sign binds before E, E is power and runs left to right, divisions come before
 * multiplications, and results are rounded. They also cover how group results are spliced back
 * into the text, the order in which errors are found, overflow, and a limit on cells per group.
 * Long inputs are timed. Two randomized tests with fixed seeds feed generated text and require
 * only that each result is either a well-formed value or a known error text.
 */
#include "engines/evalfunc.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class TestEvalFunc : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void errors_data();
    void errors();
    void outOfRange_data();
    void outOfRange();
    void longInputs_data();
    void longInputs();
    void randomTextAlwaysGivesAnAnswerOrAnError();
    void randomExpressionsAlwaysGiveAnAnswerOrAnError();
};

void TestEvalFunc::values_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("window example with spaces") << u"2 * (6 / 2) + 7"_s << u"13"_s;
    QTest::newRow("window example without spaces") << u"2*(6/2)+7"_s << u"13"_s;
    QTest::newRow("leading minus") << u"-2"_s << u"-2"_s;
    QTest::newRow("minus before product") << u"-3*2"_s << u"-6"_s;
    QTest::newRow("minus after times") << u"2*-3"_s << u"-6"_s;
    QTest::newRow("minus before group") << u"5-(1-3)"_s << u"7"_s;
    QTest::newRow("negative group result after minus") << u"3-(-2)"_s << u"5"_s;
    QTest::newRow("minus before whole group") << u"-(2+3)"_s << u"-5"_s;
    QTest::newRow("double minus") << u"5--3"_s << u"8"_s;
    QTest::newRow("plus minus") << u"5+-3"_s << u"2"_s;
    QTest::newRow("minus plus") << u"5-+3"_s << u"2"_s;
    // E is the power operator, not scientific notation: 2E3 is 2 to the third, 8, and 2E-1 is .5.
    QTest::newRow("power") << u"2E3"_s << u"8"_s;
    QTest::newRow("power, lower case") << u"2e3"_s << u"8"_s;
    QTest::newRow("negative exponent") << u"2E-1"_s << u".5"_s;
    // The sign is applied first, (-2)E2 = 4; then (2E3)E2 = 8E2 = 64.
    QTest::newRow("sign binds tighter than power") << u"-2E2"_s << u"4"_s;
    QTest::newRow("powers left to right") << u"2E3E2"_s << u"64"_s;
    QTest::newRow("half by division") << u"1/2"_s << u".5"_s;
    QTest::newRow("half written") << u"0.5"_s << u".5"_s;
    QTest::newRow("negative half") << u"-1/2"_s << u"-.5"_s;
    QTest::newRow("two and a half") << u"10/4"_s << u"2.5"_s;
    // Values keep four decimals and drop the leading zero: 1/3 shows as .3333.
    QTest::newRow("one third") << u"1/3"_s << u".3333"_s;
    // The group is reduced to .3333 before it is used, so times 3 gives .9999; without the group,
    // 1/3*3 keeps more digits and gives 1.
    QTest::newRow("rounded group times three") << u"(1/3)*3"_s << u".9999"_s;
    QTest::newRow("fifteen digits times three") << u"1/3*3"_s << u"1"_s;
    // 1/32 = .03125 ties at the fifth decimal and goes to the even digit, .0312; 3/32 = .09375
    // becomes .0938.
    QTest::newRow("exact half goes to even") << u"1/32"_s << u".0312"_s;
    QTest::newRow("exact half goes to even, upwards") << u"3/32"_s << u".0938"_s;
    QTest::newRow("divisions left to right") << u"8/2/2"_s << u"2"_s;
    QTest::newRow("divisions before multiplications") << u"8*2/4"_s << u"4"_s;
    QTest::newRow("division before product, not left to right") << u"2*3/4"_s << u"1.5"_s;
    // Spaces are removed before parsing, so 3 4 reads as 34; a group's result goes back in as
    // text, so 2(3) reads as 23.
    QTest::newRow("spaces removed first") << u"3 4"_s << u"34"_s;
    QTest::newRow("group result spliced after digit") << u"2(3)"_s << u"23"_s;
    QTest::newRow("two groups spliced") << u"(2)(3)"_s << u"23"_s;
    // A missing operand reads as 0: () gives 0, 2* gives 0, and 2E is 2E0 = 1.
    QTest::newRow("empty group") << u"()"_s << u"0"_s;
    QTest::newRow("missing factor reads 0") << u"2*"_s << u"0"_s;
    QTest::newRow("missing exponent reads 0") << u"2E"_s << u"1"_s;
    QTest::newRow("leading zeros") << u"007"_s << u"7"_s;
    QTest::newRow("trailing zero dropped") << u"1.50"_s << u"1.5"_s;
    QTest::newRow("second point ends the number") << u"2.5.1"_s << u"2.5"_s;
    // Each term is rounded to four decimals before the sum: 0.00004 becomes 0, and 0 + 0 = 0.
    QTest::newRow("terms rounded before the sum") << u"0.00004+0.00004"_s << u"0"_s;
    QTest::newRow("negative below one") << u"0.25-1"_s << u"-.75"_s;
    QTest::newRow("deep nesting") << u"((((1+2)*3)-4)/5)"_s << u"1"_s;
    QTest::newRow("sibling groups left first") << u"(1-2)*(3-5)"_s << u"2"_s;
    QTest::newRow("zero to the zero") << u"0E0"_s << u"1"_s;
    QTest::newRow("double minus before a power operator") << u"--E2"_s << u"0"_s;
    // 2 to the 63rd minus 1, divided by 10000, is 922337203685477.58, so ...477.5 still fits and
    // ...477.75 or ...478 overflow, as the out-of-range rows show.
    QTest::newRow("largest four-place value") << u"922337203685477"_s << u"922337203685477"_s;
    QTest::newRow("smallest four-place value") << u"-922337203685477"_s << u"-922337203685477"_s;
    QTest::newRow("largest whole with a half") << u"922337203685477.5"_s << u"922337203685477.5"_s;
    QTest::newRow("smallest whole with a half") << u"-922337203685477.5"_s << u"-922337203685477.5"_s;
    QTest::newRow("large value keeps its decimals") << u"123456789012.3456"_s << u"123456789012.3456"_s;
}

void TestEvalFunc::values()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    QCOMPARE(EvalFunc::Evaluate(expression), expected);
}

void TestEvalFunc::errors_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    // Empty or blank text gives *ERR-?; a tab is a bad character, not a space.
    QTest::newRow("empty") << QString() << u"*ERR-?"_s;
    QTest::newRow("spaces only") << u"   "_s << u"*ERR-?"_s;
    QTest::newRow("comma") << u"2,5"_s << u"*ERROR"_s;
    QTest::newRow("letter") << u"2x3"_s << u"*ERROR"_s;
    QTest::newRow("tab is not a space") << u"2\t3"_s << u"*ERROR"_s;
    // Parentheses are checked for order as well as count, so )2( fails even though it has one of
    // each.
    QTest::newRow("unclosed group") << u"(2"_s << u"*ERR-()"_s;
    QTest::newRow("close before open") << u")2("_s << u"*ERR-()"_s;
    // An operator with no operand before it, or a trailing plus, is a sign error; a trailing times
    // reads its missing operand as 0, and a trailing divide divides by that 0.
    QTest::newRow("trailing plus") << u"2+"_s << u"*ERR-SINAL"_s;
    QTest::newRow("leading plus") << u"+2"_s << u"*ERR-SINAL"_s;
    QTest::newRow("leading times") << u"*2"_s << u"*ERR-SINAL"_s;
    QTest::newRow("minus before times") << u"2-*3"_s << u"*ERR-SINAL"_s;
    QTest::newRow("group starting with power") << u"3*(E2)"_s << u"*ERR-SINAL"_s;
    QTest::newRow("divide by zero") << u"1/0"_s << u"*ERR-DIV"_s;
    // A lone point reads as 0, and 0.00001 is rounded to 0 before the division, so both divide by
    // zero.
    QTest::newRow("divide by a lone point") << u"1/."_s << u"*ERR-DIV"_s;
    QTest::newRow("divide by zero with decimals") << u"1/0.00"_s << u"*ERR-DIV"_s;
    QTest::newRow("missing divisor") << u"2/"_s << u"*ERR-DIV"_s;
    QTest::newRow("divide by a rounded-away group") << u"1/(0.00001)"_s << u"*ERR-DIV"_s;
    // Groups are reduced left to right, and the first error found becomes the answer.
    QTest::newRow("earlier group's division error wins") << u"(1/0)*(2+)"_s << u"*ERR-DIV"_s;
    QTest::newRow("earlier group's sign error wins") << u"(2+)*(1/0)"_s << u"*ERR-SINAL"_s;
    // The stages run in order (characters, then parentheses, then arithmetic), so the earliest
    // stage's error is reported.
    QTest::newRow("parentheses checked before arithmetic") << u"(1/0"_s << u"*ERR-()"_s;
    QTest::newRow("characters checked before arithmetic") << u"1/0+x"_s << u"*ERROR"_s;
    QTest::newRow("characters checked before parentheses") << u"(x"_s << u"*ERROR"_s;
}

void TestEvalFunc::errors()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    QCOMPARE(EvalFunc::Evaluate(expression), expected);
}

// What the arithmetic cannot carry has error texts of the same style.
void TestEvalFunc::outOfRange_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    const QString overflow = u"*ERR-OVF"_s;
    // 10E309 is 10 to the 309th, beyond the largest double, about 1.8E308.
    QTest::newRow("power beyond the double range") << u"10E309"_s << overflow;
    QTest::newRow("product beyond the double range") << u"10E300*10E300"_s << overflow;
    QTest::newRow("quotient beyond the double range") << u"10E305/.0000001"_s << overflow;
    QTest::newRow("number beyond the double range") << (u"1"_s + QString(400, u'0')) << overflow;
    // A negative base to a fractional power and zero to a negative power have no finite real
    // result; both are reported as overflow.
    QTest::newRow("negative to a fractional power") << u"-8E(1/3)"_s << overflow;
    QTest::newRow("zero to a negative power") << u"0E-1"_s << overflow;
    QTest::newRow("result beyond four-place range") << u"922337203685478"_s << overflow;
    QTest::newRow("negative result beyond four-place range") << u"-922337203685478"_s << overflow;
    QTest::newRow("beyond the four-place range by its decimals") << u"922337203685477.75"_s << overflow;
    QTest::newRow("sum beyond four-place range") << u"900000000000000+100000000000000"_s << overflow;
    // 10E20/10E10 = 10 to the 10th: the large intermediate fits in a double, and the result fits
    // the four-place range.
    QTest::newRow("huge intermediate brought back") << u"10E20/10E10"_s << u"10000000000"_s;

    // Cells of one group: numbers, operators and the empty cell after a final operator.
    const QString hundredCells = u"-1"_s + u"+1"_s.repeated(49);
    // The leading minus counts as a cell: "-", "1" and 49 pairs of "+", "1" make 100 cells, with
    // value -1 + 49 = 48.
    QTest::newRow("100 cells") << hundredCells << u"48"_s;
    // 1 + 2 × 50 = 101 cells; next, 50 numbers, 50 operators and the empty cell after the last "+"
    // also make 101.
    QTest::newRow("101 cells") << u"1"_s + u"+1"_s.repeated(50) << u"*ERR-LEN"_s;
    QTest::newRow("100 cells and an empty one") << u"1+"_s.repeated(50) << u"*ERR-LEN"_s;
    // The limit is per group: 100 cells inside parentheses give 48, doubled to 96. Two such groups
    // also pass, but the 200 cells of hundredCells repeated in one group do not.
    QTest::newRow("100 cells inside a group") << u"2*("_s + hundredCells + u")"_s << u"96"_s;
    QTest::newRow("200 cells in two groups")
        << u"("_s + hundredCells + u")+("_s + hundredCells + u")"_s << u"96"_s;
    QTest::newRow("200 cells in one group") << hundredCells.repeated(2) << u"*ERR-LEN"_s;
}

void TestEvalFunc::outOfRange()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    QCOMPARE(EvalFunc::Evaluate(expression), expected);
}

void TestEvalFunc::longInputs_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("10,000 nested parentheses")
        << QString(10000, u'(') + u"1+2" + QString(10000, u')') << u"3"_s;
    QTest::newRow("50,000 nested parentheses, 100,001 characters")
        << QString(50000, u'(') + u"7" + QString(50000, u')') << u"7"_s;
    // Each (1) reduces to 1 and is spliced next to the others, building a 33,333-digit number that
    // overflows.
    QTest::newRow("33,333 groups spliced into one long number") << u"(1)"_s.repeated(33333) << u"*ERR-OVF"_s;
    // Each repeated piece holds three groups, 21,426 in all. Once they are reduced, the top level
    // has 2 + 2 × 7142 + 1 = 14,287 cells, far above 100, so the length error is the answer.
    QTest::newRow("20,000 groups, each a sum, multiplied by zero at the end")
        << u"0*"_s + u"(((1+2)*3)-9)+"_s.repeated(7142) + u"1" << u"*ERR-LEN"_s;
    // Each (1+ opens a group of three cells, 1, + and the next group, so the sum is 10,000 ones
    // plus the final 1.
    QTest::newRow("10,000 groups nested in sums")
        << u"(1+"_s.repeated(10000) + u"1" + QString(10000, u')') << u"10001"_s;
    QTest::newRow("100,000 spaces around a number")
        << QString(50000, u' ') + u"4" + QString(50000, u' ') << u"4"_s;
    // 100,000 nines read as one number exceed the double range.
    QTest::newRow("100,000 digits") << QString(100000, u'9') << u"*ERR-OVF"_s;
    QTest::newRow("unbalanced after 100,000 characters") << QString(100000, u'(') << u"*ERR-()"_s;
}

// Long inputs finish quickly: each group is reduced once, without rescanning the text.
void TestEvalFunc::longInputs()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(EvalFunc::Evaluate(expression), expected);
    qInfo("%s: %lld ms", QTest::currentDataTag(), timer.elapsed());
    // The bound only catches work that grows far faster than the input; the time for each row is
    // printed above.
    QVERIFY2(timer.elapsed() < 5000, "far slower than one pass over the text");
}

namespace
{

// The error texts the rows above expect; every one begins with an asterisk.
bool isErrorText(const QString &text)
{
    static const QStringList errors = {u"*ERR-?"_s,   u"*ERROR"_s,   u"*ERR-()"_s, u"*ERR-SINAL"_s,
                                       u"*ERR-DIV"_s, u"*ERR-OVF"_s, u"*ERR-LEN"_s};
    return errors.contains(text);
}

// "0", or an optional "-", integer digits without a leading zero and up to four
// decimals without a trailing zero, at least one digit in all.
bool isFourPlaceText(const QString &text)
{
    static const QRegularExpression form(u"^(0|-?([1-9][0-9]*)?(\\.[0-9]{0,3}[1-9])?)$"_s);
    // The pattern alone accepts "-" and the empty string, because both optional parts may be
    // absent, so those two are rejected here.
    return text != u"-" && !text.isEmpty() && form.match(text).hasMatch();
}

// On failure QVERIFY2 returns from this helper only: the test is marked failed and the caller's
// loop goes on.
void checkAnswer(const QString &expression)
{
    const QString result = EvalFunc::Evaluate(expression);
    QVERIFY2(isErrorText(result) || isFourPlaceText(result),
             qPrintable(u"\""_s + expression + u"\" gave \""_s + result + u'"'));
}

// Builds 1 to 4 terms joined by random operators. A term may start with a stray operator (one time
// in four), then is either a nested group while depth remains (one in three) or 0 to 3 digits with
// an optional fraction. So empty terms and adjacent operators occur often.
QString randomExpression(QRandomGenerator &random, int depth)
{
    static const QString operators = u"+-*/E"_s;
    QString text;
    const int terms = 1 + int(random.bounded(4));
    for (int i = 0; i < terms; ++i) {
        if (random.bounded(4) == 0)
            text += operators.at(random.bounded(operators.size()));
        if (depth > 0 && random.bounded(3) == 0) {
            text += u'(' + randomExpression(random, depth - 1) + u')';
        } else {
            const int digits = int(random.bounded(4));
            for (int d = 0; d < digits; ++d)
                text += QChar(u'0' + random.bounded(10));
            if (random.bounded(3) == 0)
                text += u'.' + QString::number(random.bounded(1000));
        }
        if (i + 1 < terms)
            text += operators.at(random.bounded(operators.size()));
    }
    return text;
}

} // namespace

// Any text gives an answer or an error text; none crashes or reads beyond a table.
void TestEvalFunc::randomTextAlwaysGivesAnAnswerOrAnError()
{
    // Doubled characters make digits, points, operators and parentheses likelier than x and the
    // space.
    static const QString alphabet = u"0123456789..++--**//EEe(()) x"_s;
    // A fixed seed feeds the same texts on every run, so a failure repeats.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = int(random.bounded(40));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        checkAnswer(text);
    }
}

void TestEvalFunc::randomExpressionsAlwaysGiveAnAnswerOrAnError()
{
    QRandomGenerator random(4711);
    int answers = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString expression = randomExpression(random, 4);
        checkAnswer(expression);
        // A result without a leading asterisk is a value, since every expected error text starts
        // with one.
        if (!EvalFunc::Evaluate(expression).startsWith(u'*'))
            ++answers;
    }
    // The generator mostly builds valid expressions, so the value paths are exercised.
    QVERIFY(answers > 5000);
}

QTEST_GUILESS_MAIN(TestEvalFunc)
#include "tst_evalfunc.moc"
