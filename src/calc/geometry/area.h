#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The six tabs of the Area window, in the order of their tabs.
enum class AreaShape { Rectangle, Triangle, Circle, Cone, Sphere, Cylinder };

// One tab's entry texts; `second` is unused by the shapes with one entry (circle, sphere).
struct AreaEntries {
    QString first;  // length, height, radius, slant, radius, radius
    QString second; // width, base, -, radius, -, height
};

// How Area reads the entries of its six tabs.
inline const FieldReadings areaFields{
    {QStringLiteral("Text1"), Reading::Lenient},  {QStringLiteral("Text2"), Reading::Lenient},
    {QStringLiteral("Text4"), Reading::Lenient},  {QStringLiteral("Text5"), Reading::Lenient},
    {QStringLiteral("Text19"), Reading::Lenient}, {QStringLiteral("Text21"), Reading::Lenient},
    {QStringLiteral("Text23"), Reading::Lenient}, {QStringLiteral("Text11"), Reading::Lenient},
    {QStringLiteral("Text14"), Reading::Lenient}, {QStringLiteral("Text15"), Reading::Lenient},
};

// The plane area (rectangle, triangle, circle) or surface area (cone, sphere,
// cylinder), written as plain number text into the tab's answer box. Products and
// sums are formed in a fixed order with the circle constant 3.1416.
Computation computeArea(AreaShape shape, const AreaEntries &entries, const RegionalSettings &settings);
