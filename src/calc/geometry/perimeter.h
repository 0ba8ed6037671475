#pragma once

#include "calc/common/computation.h"
#include "calc/common/regionalsettings.h"

#include <QString>

// Perimeter of a rectangle, (length + width) × 2, written as plain number text into Label3.
Computation computePerimeter(const QString &length, const QString &width, const RegionalSettings &settings);

// Circumference of a circle, (2 × 3.1416) × radius, written as plain number text into Label2.
Computation computeCircumference(const QString &radius, const RegionalSettings &settings);
