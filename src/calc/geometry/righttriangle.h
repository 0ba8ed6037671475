#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The right triangle's five boxes as the user left them. The right angle is at the
// bottom-left corner: a is the vertical leg, b the bottom leg, A the angle at the top
// corner (opposite b) and B the angle at the right-hand corner (opposite a), in degrees.
struct RightTriangleBoxes {
    QString hypotenuse; // Text1, c
    QString sideA;      // Text2, a
    QString sideB;      // Text3, b
    QString angleA;     // Text4, A
    QString angleB;     // Text5, B
};

// How the right triangle reads its five boxes.
inline const FieldReadings rightTriangleFields{
    {QStringLiteral("Text1"), Reading::Lenient}, {QStringLiteral("Text2"), Reading::Lenient},
    {QStringLiteral("Text3"), Reading::Lenient}, {QStringLiteral("Text4"), Reading::Lenient},
    {QStringLiteral("Text5"), Reading::Lenient},
};

// Fills in the empty boxes from the known ones. Ten tests run in a fixed order, each
// on the boxes as the tests before it left them; a test whose three boxes are empty
// writes them, each as a number with 2 decimals. Stops with a Failure at a zero
// divisor or the root of a negative number; the writes before it stand.
Computation solveRightTriangle(const RightTriangleBoxes &boxes, const RegionalSettings &settings);
