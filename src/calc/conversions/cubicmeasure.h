#pragma once

#include "core/computation.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The cubic conversions, numbered as the window's options Option1 to Option4. The
// window's captions name linear units ("Feet to Inches"), but the volumes are cubic.
enum class CubicMeasure {
    FeetToInches = 1,
    InchesToFeet,
    YardsToFeet,
    FeetToYards,
};

// Converts the volume in Text1 and writes it, with three fixed decimals, to Label2.
Computation convertCubic(CubicMeasure conversion, const QString &volume, const RegionalSettings &settings);
