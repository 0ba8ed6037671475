// Right triangle: five box texts in, ordered writes out. The solver keeps its own
// copy of the five texts, so that each test sees the boxes as the tests before it
// left them; a leg that a test writes and uses again is read back from its text,
// at the 2 decimals the user sees.
#include "calc/geometry/righttriangle.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <optional>

namespace
{

// Degrees per radian as the solver has always used it: 180/π to 15 significant
// digits, not the full double quotient, so that the last decimal of a result comes
// out as users know it.
constexpr double degreesPerRadian = 57.2957795130823;

enum Box { Hypotenuse, SideA, SideB, AngleA, AngleB };

const std::array<QString, 5> fieldNames = {QStringLiteral("Text1"), QStringLiteral("Text2"),
                                           QStringLiteral("Text3"), QStringLiteral("Text4"),
                                           QStringLiteral("Text5")};
const std::array<const char *, 5> measureNames = {
    QT_TRANSLATE_NOOP("RightTriangle", "The hypotenuse"), QT_TRANSLATE_NOOP("RightTriangle", "Side a"),
    QT_TRANSLATE_NOOP("RightTriangle", "Side b"), QT_TRANSLATE_NOOP("RightTriangle", "Angle A"),
    QT_TRANSLATE_NOOP("RightTriangle", "Angle B")};
// The angles' names inside a sentence (lower case in English, not in every language).
const std::array<const char *, 2> angleNamesInSentence = {QT_TRANSLATE_NOOP("RightTriangle", "angle A"),
                                                          QT_TRANSLATE_NOOP("RightTriangle", "angle B")};

QString measureName(std::size_t box)
{
    return QCoreApplication::translate("RightTriangle", measureNames[box]);
}

// Thrown by a step that cannot proceed, after it has recorded the failure.
struct Stopped {
};

class Solver
{
public:
    Solver(const RightTriangleBoxes &boxes, const RegionalSettings &settings)
        : m_texts{boxes.hypotenuse, boxes.sideA, boxes.sideB, boxes.angleA, boxes.angleB},
          m_settings(settings)
    {
    }

    Computation run()
    {
        try {
            if (allEmpty({Hypotenuse, SideA, SideB}))
                noSidesFromAngles();
            if (allEmpty({Hypotenuse, AngleB, AngleA}))
                fromBothLegs();
            if (allEmpty({SideB, AngleB, AngleA}))
                fromHypotenuseAndLeg(SideA, SideB, AngleA);
            if (allEmpty({Hypotenuse, SideA, AngleA}))
                fromLegAndAdjacentAngle(SideB, AngleB, SideA, AngleA);
            if (allEmpty({Hypotenuse, SideB, AngleA}))
                fromLegAndOppositeAngle(SideA, AngleB, SideB, AngleA);
            if (allEmpty({Hypotenuse, SideB, AngleB}))
                fromLegAndAdjacentAngle(SideA, AngleA, SideB, AngleB);
            if (allEmpty({SideA, SideB, AngleA}))
                fromHypotenuseAndAngle(AngleB, SideA, SideB, AngleA);
            if (allEmpty({SideA, AngleB, AngleA}))
                fromHypotenuseAndLeg(SideB, SideA, AngleB);
            if (allEmpty({SideA, SideB, AngleB}))
                fromHypotenuseAndAngle(AngleA, SideB, SideA, AngleB);
            if (allEmpty({Hypotenuse, SideA, AngleB}))
                fromLegAndOppositeAngle(SideB, AngleA, SideA, AngleB);
        } catch (const Stopped &) {
        }
        return m_result;
    }

private:
    // Two angles give no side: the three side boxes get "0". The angles are still
    // read, so that one beyond the double range stops here as it does in every test.
    void noSidesFromAngles()
    {
        known(AngleA);
        known(AngleB);
        for (const Box box : {Hypotenuse, SideA, SideB})
            writeText(box, QStringLiteral("0"));
    }

    void fromBothLegs()
    {
        const double a = known(SideA);
        const double b = known(SideB);
        write(Hypotenuse, std::sqrt(b * b + a * a));
        write(AngleA, std::atan(divide(b, a, SideA, mustNotBeZero(SideA))) * degreesPerRadian);
        write(AngleB, std::atan(divide(a, b, SideB, mustNotBeZero(SideB))) * degreesPerRadian);
    }

    // The angle next to the given leg is its arccosine, the far one its arcsine; both
    // are worked out before anything is written.
    void fromHypotenuseAndLeg(Box givenLeg, Box otherLeg, Box adjacentAngle)
    {
        const double c = known(Hypotenuse);
        const double leg = known(givenLeg);
        const double r = divide(leg, c, Hypotenuse, mustNotBeZero(Hypotenuse));
        const double adjacent = degreesPerRadian * arccosine(r, givenLeg);
        const double opposite = degreesPerRadian * arcsine(r, givenLeg);
        write(otherLeg, root(c * c - leg * leg, givenLeg));
        write(AngleA, adjacentAngle == AngleA ? adjacent : opposite);
        write(AngleB, adjacentAngle == AngleB ? adjacent : opposite);
    }

    void fromLegAndAdjacentAngle(Box givenLeg, Box givenAngle, Box otherLeg, Box otherAngle)
    {
        const double leg = known(givenLeg);
        const double angle = known(givenAngle) / degreesPerRadian;
        write(Hypotenuse, divide(leg, std::cos(angle), givenAngle,
                                 QCoreApplication::translate("RightTriangle", "%1 must not be a right angle.")
                                     .arg(measureName(givenAngle))));
        const double other = write(otherLeg, leg * std::tan(angle));
        write(otherAngle, std::atan(divide(leg, other, shownZeroFault(givenLeg, givenAngle),
                                           shownZero(otherLeg, otherAngle))) *
                              degreesPerRadian);
    }

    void fromLegAndOppositeAngle(Box givenLeg, Box givenAngle, Box otherLeg, Box otherAngle)
    {
        const double leg = known(givenLeg);
        const double angle = known(givenAngle) / degreesPerRadian;
        write(Hypotenuse, divide(leg, std::sin(angle), givenAngle, mustNotBeZero(givenAngle)));
        const double other =
            write(otherLeg, divide(leg, std::tan(angle), givenAngle, mustNotBeZero(givenAngle)));
        write(otherAngle,
              std::atan(divide(other, leg, givenLeg, mustNotBeZero(givenLeg))) * degreesPerRadian);
    }

    void fromHypotenuseAndAngle(Box givenAngle, Box oppositeLeg, Box adjacentLeg, Box otherAngle)
    {
        const double c = known(Hypotenuse);
        const double angle = known(givenAngle) / degreesPerRadian;
        const double opposite = write(oppositeLeg, c * std::sin(angle));
        const double adjacent = write(adjacentLeg, c * std::cos(angle));
        write(otherAngle, std::atan(divide(adjacent, opposite, shownZeroFault(Hypotenuse, givenAngle),
                                           shownZero(oppositeLeg, otherAngle))) *
                              degreesPerRadian);
    }

    bool allEmpty(std::initializer_list<Box> boxes) const
    {
        for (const Box box : boxes) {
            if (!m_texts[box].isEmpty())
                return false;
        }
        return true;
    }

    // A known box, read leniently: a blank or a text without a number reads 0.
    double known(Box box)
    {
        if (!m_firstKnown)
            m_firstKnown = box;
        const std::optional<double> value =
            numbers::readField(rightTriangleFields, fieldNames[box], m_texts[box], m_settings);
        if (!value)
            stop(box, QCoreApplication::translate("RightTriangle", "%1 is too large.").arg(measureName(box)));
        return *value;
    }

    // Writes the value with 2 decimals and returns it as the box now shows it.
    double write(Box box, double value)
    {
        if (!std::isfinite(value))
            stop(m_firstKnown.value_or(box),
                 QCoreApplication::translate("RightTriangle", "%1 comes out too large.")
                     .arg(measureName(box)));
        const QString text = numbers::fixedText(value, 2, m_settings);
        writeText(box, text);
        const std::optional<double> shown = numbers::readStrict(text, m_settings);
        if (!shown) // our own fixed texts always read back; this would mean the rules disagree
            stop(box, QCoreApplication::translate("RightTriangle", "%1 could not be read back.")
                          .arg(measureName(box)));
        return *shown;
    }

    void writeText(Box box, const QString &text)
    {
        m_texts[box] = text;
        m_result.write(fieldNames[box], text);
    }

    double divide(double dividend, double divisor, Box fault, const QString &message)
    {
        if (divisor == 0)
            stop(fault, message);
        const double quotient = dividend / divisor;
        if (!std::isfinite(quotient))
            stop(m_firstKnown.value_or(fault),
                 QCoreApplication::translate("RightTriangle",
                                             "These measures give a result too large to show."));
        return quotient;
    }

    double root(double value, Box fault)
    {
        if (value < 0)
            stop(fault, tooLongMessage(fault));
        return std::sqrt(value);
    }

    // The inverse functions from the arctangent alone; they need 1 − r² above 0,
    // that is the leg shorter than the hypotenuse.
    double arcsine(double r, Box leg) { return std::atan(r / root1MinusSquare(r, leg)); }
    double arccosine(double r, Box leg)
    {
        return std::atan(-r / root1MinusSquare(r, leg)) + 2 * std::atan(1.0);
    }
    double root1MinusSquare(double r, Box leg)
    {
        const double rest = 1 - r * r;
        if (rest <= 0)
            stop(leg, tooLongMessage(leg));
        return std::sqrt(rest);
    }

    static QString mustNotBeZero(Box box)
    {
        return QCoreApplication::translate("RightTriangle", "%1 must not be 0.").arg(measureName(box));
    }
    static QString tooLongMessage(Box leg)
    {
        return QCoreApplication::translate("RightTriangle", "%1 must be shorter than the hypotenuse.")
            .arg(measureName(leg));
    }
    // A computed leg that shows 0 cannot divide: say which, and blame the given side
    // when it is 0, otherwise the given angle.
    QString shownZero(Box leg, Box angle) const
    {
        const QString angleName =
            QCoreApplication::translate("RightTriangle", angleNamesInSentence[angle == AngleA ? 0 : 1]);
        //: %1 names a side, %2 is the length it works out as, %3 names an angle.
        return QCoreApplication::translate("RightTriangle", "%1 works out as %2, so %3 cannot be found.")
            .arg(measureName(leg), m_texts[leg], angleName);
    }
    Box shownZeroFault(Box givenSide, Box givenAngle) const
    {
        return numbers::readField(rightTriangleFields, fieldNames[givenSide], m_texts[givenSide], m_settings)
                           .value_or(1) == 0
                   ? givenSide
                   : givenAngle;
    }

    [[noreturn]] void stop(Box field, const QString &message)
    {
        m_result.fail(fieldNames[field], message);
        throw Stopped{};
    }

    std::array<QString, 5> m_texts;
    const RegionalSettings &m_settings;
    Computation m_result;
    std::optional<Box> m_firstKnown; // where the focus goes when a result is too large
};

} // namespace

Computation solveRightTriangle(const RightTriangleBoxes &boxes, const RegionalSettings &settings)
{
    return Solver(boxes, settings).run();
}
