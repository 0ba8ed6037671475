#pragma once

#include "calc/common/computation.h"
#include "calc/common/regionalsettings.h"

#include <QString>

// The six tabs of the Area window, in the order of their tabs.
enum class AreaShape { Rectangle, Triangle, Circle, Cone, Sphere, Cylinder };

// One tab's entry texts; `second` is unused by the shapes with one entry (circle, sphere).
struct AreaEntries {
    QString first;  // length, height, radius, slant, radius, radius
    QString second; // width, base, -, radius, -, height
};

// The plane area (rectangle, triangle, circle) or surface area (cone, sphere,
// cylinder), written as plain number text into the tab's answer box. Products and
// sums are formed in a fixed order with the circle constant 3.1416.
Computation computeArea(AreaShape shape, const AreaEntries &entries, const RegionalSettings &settings);
