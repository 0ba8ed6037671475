#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// How Perimeter reads its entries.
inline const FieldReadings perimeterFields{
    {QStringLiteral("Text1"), Reading::Lenient},
    {QStringLiteral("Text2"), Reading::Lenient},
};

// How Circumference reads its entry.
inline const FieldReadings circumferenceFields{
    {QStringLiteral("Text1"), Reading::Lenient},
};

// Perimeter of a rectangle, (length + width) × 2, written as plain number text into Label3.
Computation computePerimeter(const QString &length, const QString &width, const RegionalSettings &settings);

// Circumference of a circle, (2 × 3.1416) × radius, written as plain number text into Label2.
Computation computeCircumference(const QString &radius, const RegionalSettings &settings);
