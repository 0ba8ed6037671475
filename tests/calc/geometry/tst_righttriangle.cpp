// The right triangle solver as data: which boxes each case writes, in order, and
// where a case stops.
#include "calc/geometry/righttriangle.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

using Writes = QList<Write>;
// QTest::addColumn and QFETCH keep each cell in a QVariant, so every column type used below must
// be known to the meta-type system.
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(RightTriangleBoxes)
Q_DECLARE_METATYPE(RegionalSettings)

// Lets a failed comparison show the write, found by argument-dependent lookup.
char *toString(const Write &write)
{
    // QTest::toString hands back a buffer that QTest frees after printing, so a mismatch shows as,
    // for example, Text1 <- "5.00".
    return QTest::toString(write.target + QLatin1String(" <- \"") + write.text + QLatin1Char('"'));
}

namespace
{

// English settings for the United States: comma grouping and a decimal point, as in 3,464.10.
RegionalSettings unitedStates()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

// German settings: point grouping and a decimal comma, as in 3.464,10.
RegionalSettings german()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
}

// The boxes in the order of their names: c (Text1), a (Text2), b (Text3), A (Text4), B (Text5).
RightTriangleBoxes boxes(const char *c, const char *a, const char *b, const char *angleA, const char *angleB)
{
    return {QString::fromUtf8(c), QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(angleA),
            QString::fromUtf8(angleB)};
}

Write w(const char *target, const char *text)
{
    return {QString::fromLatin1(target), QString::fromUtf8(text)};
}

} // namespace

// Table-driven checks of solveRightTriangle: each row gives five box texts, and the result is
// compared with the expected writes, in order, and with whether and where the solver stops.
class RightTriangleTest : public QObject
{
    Q_OBJECT

private slots:
    void solves_data();
    void solves();
    void stops_data();
    void stops();
    void solvingTwiceChangesNothing();
    void oddTextsNeverGiveNonFiniteAnswers();
};

// The writes are compared as a list, so their order is part of what each row checks.
void RightTriangleTest::solves_data()
{
    QTest::addColumn<RightTriangleBoxes>("input");
    QTest::addColumn<RegionalSettings>("settings");
    QTest::addColumn<Writes>("expected");

    // In every 3-4-5 row A = atan(b / a) = atan(4 / 3) = 53.13 and B = atan(a / b) = 36.87, so A
    // lies opposite b.
    const RegionalSettings us = unitedStates();
    // The 3-4-5 triangle from every pair of known boxes: exactly one test matches each.
    QTest::newRow("3-4-5 from both legs")
        << boxes("", "3", "4", "", "") << us
        << Writes{w("Text1", "5.00"), w("Text4", "53.13"), w("Text5", "36.87")};
    QTest::newRow("3-4-5 from c and a")
        << boxes("5", "3", "", "", "") << us
        << Writes{w("Text3", "4.00"), w("Text4", "53.13"), w("Text5", "36.87")};
    QTest::newRow("3-4-5 from c and b")
        << boxes("5", "", "4", "", "") << us
        << Writes{w("Text2", "3.00"), w("Text4", "53.13"), w("Text5", "36.87")};
    // From b and B: c = b / cos B = 4 / 0.8 = 5.00 and a = b · tan B = 4 · 0.75 = 3.00.
    QTest::newRow("3-4-5 from b and B")
        << boxes("", "", "4", "", "36.87") << us
        << Writes{w("Text1", "5.00"), w("Text2", "3.00"), w("Text4", "53.13")};
    QTest::newRow("3-4-5 from a and B")
        << boxes("", "3", "", "", "36.87") << us
        << Writes{w("Text1", "5.00"), w("Text3", "4.00"), w("Text4", "53.13")};
    QTest::newRow("3-4-5 from a and A")
        << boxes("", "3", "", "53.13", "") << us
        << Writes{w("Text1", "5.00"), w("Text3", "4.00"), w("Text5", "36.87")};
    QTest::newRow("3-4-5 from c and B")
        << boxes("5", "", "", "", "36.87") << us
        << Writes{w("Text2", "3.00"), w("Text3", "4.00"), w("Text4", "53.13")};
    // Here b is written before a, while the c-and-B row writes a first; swapping either pair fails
    // the ordered comparison.
    QTest::newRow("3-4-5 from c and A")
        << boxes("5", "", "", "53.13", "") << us
        << Writes{w("Text3", "4.00"), w("Text2", "3.00"), w("Text5", "36.87")};
    QTest::newRow("3-4-5 from b and A")
        << boxes("", "", "4", "53.13", "") << us
        << Writes{w("Text1", "5.00"), w("Text2", "3.00"), w("Text5", "36.87")};
    // With no side known the three side boxes get a bare 0 without decimals, no angle box is
    // written, and nothing fails.
    QTest::newRow("two angles give no sides") << boxes("", "", "", "53.13", "36.87") << us
                                              << Writes{w("Text1", "0"), w("Text2", "0"), w("Text3", "0")};

    // The computed leg is read back in full, grouping and all, not leniently as 1.
    QTest::newRow("large legs, b = 3000 and B = 30")
        << boxes("", "", "3000", "", "30") << us
        << Writes{w("Text1", "3,464.10"), w("Text2", "1,732.05"), w("Text4", "60.00")};
    // Worked through: c = 3000 / cos 30° = 3464.10, a = 3000 · tan 30° = 1732.05 and A = atan(3000
    // / 1732.05) = 60.00; German settings must give the same values in their own format. In the
    // row after, a = tan 0.5° = 0.0087 shows as 0.01, and atan(1 / 0.01) = 89.43.
    QTest::newRow("large legs under German settings")
        << boxes("", "", "3000", "", "30") << german()
        << Writes{w("Text1", "3.464,10"), w("Text2", "1.732,05"), w("Text4", "60,00")};
    // a is used as shown, 0.01; the complement of B would give 89.50.
    QTest::newRow("second angle from the leg as shown, not 90 minus the first")
        << boxes("", "", "1", "", "0.5") << us
        << Writes{w("Text1", "1.00"), w("Text2", "0.01"), w("Text4", "89.43")};

    // Empty boxes, and one angle alone in either box, end like the two-angle row.
    QTest::newRow("no box known") << boxes("", "", "", "", "") << us
                                  << Writes{w("Text1", "0"), w("Text2", "0"), w("Text3", "0")};
    QTest::newRow("only angle A known")
        << boxes("", "", "", "30", "") << us << Writes{w("Text1", "0"), w("Text2", "0"), w("Text3", "0")};
    QTest::newRow("only angle B known")
        << boxes("", "", "", "", "30") << us << Writes{w("Text1", "0"), w("Text2", "0"), w("Text3", "0")};
    // Test 3 matches with a read as 0; Text2 stays empty.
    QTest::newRow("only the hypotenuse known")
        << boxes("5", "", "", "", "") << us
        << Writes{w("Text3", "5.00"), w("Text4", "90.00"), w("Text5", "0.00")};
    // A box holding a space is not empty, so it counts as known, reads 0 and is not written: b =
    // √(25 − 0) = 5.00, A = 90.00 and B = 0.00.
    QTest::newRow("a blank counts as known and reads 0")
        << boxes("5", " ", "", "", "") << us
        << Writes{w("Text3", "5.00"), w("Text4", "90.00"), w("Text5", "0.00")};
    // With three or five boxes filled no case matches: no writes and no failure.
    QTest::newRow("three boxes known") << boxes("5", "3", "4", "", "") << us << Writes{};
    QTest::newRow("all five known") << boxes("5", "3", "4", "53.13", "36.87") << us << Writes{};
    // "3 cm" reads 3 and "4,5" reads 4, as the 5.00 and 53.13 show; the computed leg in the
    // large-legs row is not read this way.
    QTest::newRow("known boxes read leniently")
        << boxes("", "3 cm", "4,5", "", "") << us
        << Writes{w("Text1", "5.00"), w("Text4", "53.13"), w("Text5", "36.87")};
}

void RightTriangleTest::solves()
{
    QFETCH(RightTriangleBoxes, input);
    QFETCH(RegionalSettings, settings);
    QFETCH(Writes, expected);

    const Computation result = solveRightTriangle(input, settings);
    QCOMPARE(result.writes, expected);
    QVERIFY(!result.failure);
}

// Every row runs under US settings; expected holds the writes made before the stop, which are
// still returned, and field names the box the stop concerns.
void RightTriangleTest::stops_data()
{
    QTest::addColumn<RightTriangleBoxes>("input");
    QTest::addColumn<Writes>("expected");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    // b = 4 with a read as 0: c = √(0 + 16) = 4.00 is written, then A = atan(b / a) would divide
    // by a.
    QTest::newRow("only leg b: a reads 0 and A divides by it")
        << boxes("", "", "4", "", "") << Writes{w("Text1", "4.00")} << u"Text2"_s
        << u"Side a must not be 0."_s;
    // a = 3 with b read as 0: c = 3.00 and A = atan(0 / 3) = 0.00 are written before B needs b.
    QTest::newRow("only leg a: B divides by b")
        << boxes("", "3", "", "", "") << Writes{w("Text1", "3.00"), w("Text4", "0.00")} << u"Text3"_s
        << u"Side b must not be 0."_s;
    QTest::newRow("hypotenuse 0 stops before any write")
        << boxes("0", "3", "", "", "") << Writes{} << u"Text1"_s << u"The hypotenuse must not be 0."_s;
    QTest::newRow("leg a longer than the hypotenuse") << boxes("3", "5", "", "", "") << Writes{} << u"Text2"_s
                                                      << u"Side a must be shorter than the hypotenuse."_s;
    // The comparison goes by size, so a = −5 against c = 5 counts as not shorter.
    QTest::newRow("leg a as long as the hypotenuse") << boxes("5", "-5", "", "", "") << Writes{} << u"Text2"_s
                                                     << u"Side a must be shorter than the hypotenuse."_s;
    QTest::newRow("leg b longer than the hypotenuse") << boxes("3", "", "5", "", "") << Writes{} << u"Text3"_s
                                                      << u"Side b must be shorter than the hypotenuse."_s;
    // c = 4 / cos 0° = 4.00 and a = 4 · tan 0° = 0.00; A would need a as shown, which is 0.00.
    QTest::newRow("b and B = 0: a shows 0")
        << boxes("", "", "4", "", "0") << Writes{w("Text1", "4.00"), w("Text2", "0.00")} << u"Text5"_s
        << u"Side a works out as 0.00, so angle A cannot be found."_s;
    // With b itself 0 the stop names Text3; in the rows on either side it names Text5.
    QTest::newRow("b = 0 and B: a shows 0")
        << boxes("", "", "0", "", "30") << Writes{w("Text1", "0.00"), w("Text2", "0.00")} << u"Text3"_s
        << u"Side a works out as 0.00, so angle A cannot be found."_s;
    // c ≈ 0.0012 and a ≈ 0.0006 both show as 0.00, and the shown a is what counts.
    QTest::newRow("b so small that a shows 0.00")
        << boxes("", "", "0.001", "", "30") << Writes{w("Text1", "0.00"), w("Text2", "0.00")} << u"Text5"_s
        << u"Side a works out as 0.00, so angle A cannot be found."_s;
    // c = a / sin B and sin 0° = 0, so this stops before any write.
    QTest::newRow("a and B = 0: no sine to divide by")
        << boxes("", "3", "", "", "0") << Writes{} << u"Text5"_s << u"Angle B must not be 0."_s;
    // c = 0 / sin 30° and b = 0 / tan 30° are both written as 0.00 before A needs a.
    QTest::newRow("a = 0 and B") << boxes("", "0", "", "", "30")
                                 << Writes{w("Text1", "0.00"), w("Text3", "0.00")} << u"Text2"_s
                                 << u"Side a must not be 0."_s;
    // c = 3 / cos 0° = 3.00 and b = 3 · tan 0° = 0.00, then B would need b.
    QTest::newRow("a and A = 0: b shows 0")
        << boxes("", "3", "", "0", "") << Writes{w("Text1", "3.00"), w("Text3", "0.00")} << u"Text4"_s
        << u"Side b works out as 0.00, so angle B cannot be found."_s;
    // From c and B the solver writes a = c · sin B before b = c · cos B.
    QTest::newRow("c and B = 0: a shows 0")
        << boxes("5", "", "", "", "0") << Writes{w("Text2", "0.00"), w("Text3", "5.00")} << u"Text5"_s
        << u"Side a works out as 0.00, so angle A cannot be found."_s;
    // A zero hypotenuse with an angle, unlike with a leg, writes both legs first; the stop then
    // names Text1.
    QTest::newRow("c = 0 and B") << boxes("0", "", "", "", "30")
                                 << Writes{w("Text2", "0.00"), w("Text3", "0.00")} << u"Text1"_s
                                 << u"Side a works out as 0.00, so angle A cannot be found."_s;
    // From c and A the order flips: b = c · sin A = 0.00, then a = c · cos A = 5.00.
    QTest::newRow("c and A = 0: b shows 0")
        << boxes("5", "", "", "0", "") << Writes{w("Text3", "0.00"), w("Text2", "5.00")} << u"Text4"_s
        << u"Side b works out as 0.00, so angle B cannot be found."_s;
    QTest::newRow("b and A = 0: no sine to divide by")
        << boxes("", "", "4", "0", "") << Writes{} << u"Text4"_s << u"Angle A must not be 0."_s;
    QTest::newRow("b = 0 and A") << boxes("", "", "0", "30", "")
                                 << Writes{w("Text1", "0.00"), w("Text2", "0.00")} << u"Text3"_s
                                 << u"Side b must not be 0."_s;
    // A double tops out near 1.8e308, so 1e999 stops the solver before any write.
    QTest::newRow("a known box beyond the double range")
        << boxes("", "1e999", "4", "", "") << Writes{} << u"Text2"_s << u"Side a is too large."_s;
    // The range check on angles comes before the zeros a no-sides case would write.
    QTest::newRow("no sides, angle A beyond the double range: no zeros written")
        << boxes("", "", "", "1E309", "") << Writes{} << u"Text4"_s << u"Angle A is too large."_s;
    QTest::newRow("no sides, angle B beyond the double range")
        << boxes("", "", "", "30", "-1e999") << Writes{} << u"Text5"_s << u"Angle B is too large."_s;
    // Each leg fits, but squaring 1e200 gives 1e400, past the double range.
    QTest::newRow("a hypotenuse beyond the double range")
        << boxes("", "1e200", "1e200", "", "") << Writes{} << u"Text2"_s
        << u"The hypotenuse comes out too large."_s;
}

void RightTriangleTest::stops()
{
    QFETCH(RightTriangleBoxes, input);
    QFETCH(Writes, expected);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const Computation result = solveRightTriangle(input, unitedStates());
    QCOMPARE(result.writes, expected);
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, field);
    QCOMPARE(result.failure->message, message);
}

// A solved triangle has all five boxes filled, so no test matches again.
void RightTriangleTest::solvingTwiceChangesNothing()
{
    RightTriangleBoxes input = boxes("", "", "3000", "", "30");
    const Computation first = solveRightTriangle(input, unitedStates());
    // The three writes arrive as c, a, A, which the indexes below rely on.
    QCOMPARE(first.writes.size(), 3);
    // The texts go back as written, grouping included.
    input.hypotenuse = first.writes.at(0).text;
    input.sideA = first.writes.at(1).text;
    input.angleA = first.writes.at(2).text;
    const Computation second = solveRightTriangle(input, unitedStates());
    QVERIFY(second.writes.isEmpty());
    QVERIFY(!second.failure);
}

// Every mix of extreme, empty and odd texts either solves with number texts or stops
// with a reason: C++ gives inf and nan silently, the solver must not pass them on.
void RightTriangleTest::oddTextsNeverGiveNonFiniteAnswers()
{
    // The texts cover empty, a lone space, 0, 90, a value near the negative end of the double
    // range, one below the smallest normal double, 1e300 and 400 nines, which overflow a double.
    const QStringList texts = {u""_s,       u" "_s,      u"0"_s,     u"90"_s,
                               u"-1e308"_s, u"1e-320"_s, u"1e300"_s, QString(400, u'9')};
    const RegionalSettings us = unitedStates();
    const qsizetype n = texts.size();
    // Eight texts in five boxes give 8⁵ = 32768 mixes; the mix number is read in base 8, one digit
    // per box from hypotenuse to angle B, so mix 9 puts a space in c and a and leaves the rest
    // empty.
    for (qsizetype mix = 0; mix < n * n * n * n * n; ++mix) {
        qsizetype rest = mix;
        RightTriangleBoxes input;
        for (QString *box : {&input.hypotenuse, &input.sideA, &input.sideB, &input.angleA, &input.angleB}) {
            *box = texts.at(rest % n);
            rest /= n;
        }
        const Computation result = solveRightTriangle(input, us);
        QVERIFY(result.writes.size() <= 3);
        for (const Write &write : result.writes) {
            // The pattern admits an optional minus, digits with grouping commas and optionally two
            // decimals, so 0 and 3,464.10 pass but inf, nan and exponents do not.
            const bool numberText = write.text.contains(QRegularExpression(u"^-?[0-9,]+(\\.[0-9]{2})?$"_s));
            QVERIFY2(numberText, qPrintable(write.target + u" <- "_s + write.text));
        }
        if (result.failure) {
            QVERIFY(!result.failure->field.isEmpty());
            // every text the solver writes reads back
            QVERIFY2(!result.failure->message.contains(u"read back"_s), qPrintable(result.failure->message));
        }
    }
}

// The solver needs no widgets, so no application object is made.
QTEST_APPLESS_MAIN(RightTriangleTest)
#include "tst_righttriangle.moc"
