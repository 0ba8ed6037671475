#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The materials of the Volume by Weight window, numbered as its options Option1 to Option11.
enum class Material {
    Iron = 1,
    Steel,
    Aluminum,
    Lead,
    Water,
    Glass,
    Gasoline,
    Air,
    Oxygen,
    PineWood,
    OakWood,
};

// Pounds per cubic foot.
double density(Material material);

// How Volume by Weight reads its entry.
inline const FieldReadings volumeByWeightFields{
    {QStringLiteral("Text1"), Reading::Lenient},
};

// The volume that the weight in Text1 (pounds) of the material takes up. Writes, in
// order: Label4, cubic feet with four fixed decimals; Label5, cubic inches as plain
// number text, computed from the cubic feet as written.
Computation computeVolumeByWeight(Material material, const QString &weight, const RegionalSettings &settings);
