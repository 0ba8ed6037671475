#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The Metric to English conversions, numbered as the window's options Option1 to Option15.
enum class MetricToEnglish {
    MillimetersToInches = 1,
    CentimetersToInches,
    MetersToFeet,
    MetersToYards,
    KilometersToFeet,
    KilometersToMiles,
    MillilitersToFluidOunces,
    LitersToPints,
    LitersToQuarts,
    LitersToGallons,
    GramsToGrains,
    GramsToOunces,
    GramsToPounds,
    KilogramsToPounds,
    CelsiusToFahrenheit,
};

// The unit of the conversion's answer where it is a length in inches or feet.
LengthUnit answerLengthUnit(MetricToEnglish conversion);

// Converts the number in Text1 and writes the English equivalent to Label2.
Computation convertMetricToEnglish(MetricToEnglish conversion, const QString &number,
                                   const RegionalSettings &settings);
