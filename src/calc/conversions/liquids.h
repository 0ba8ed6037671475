#pragma once

#include "core/computation.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The Liquids conversions, numbered as the window's options Option1 to Option10.
enum class LiquidMeasure {
    CupToPint = 1,
    PintToCup,
    CupToQuart,
    QuartToCup,
    PintToQuart,
    QuartToPint,
    QuartToGallon,
    GallonToQuart,
    PintToGallon,
    GallonToPint,
};

// Converts the number in Text1 and writes the equivalent, as plain number text, to Label3.
Computation convertLiquid(LiquidMeasure conversion, const QString &number, const RegionalSettings &settings);
