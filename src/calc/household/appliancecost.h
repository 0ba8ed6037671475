#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The Appliance Cost window's entry texts.
struct ApplianceCostEntries {
    QString price;         // Text1, purchase price
    QString watts;         // Text2
    QString chargePerKwh;  // Text3, energy charge per kilowatt-hour
    QString hoursPerMonth; // Text4
};

// How Appliance Cost reads its entries.
inline const FieldReadings applianceCostFields{
    {QStringLiteral("Text1"), Reading::Lenient},
    {QStringLiteral("Text2"), Reading::Lenient},
    {QStringLiteral("Text3"), Reading::Lenient},
    {QStringLiteral("Text4"), Reading::Lenient},
};

// What an appliance costs a month: its electricity plus its price spread over a
// 15-year life. Writes Label1 in money text. Stops with a Failure only when an entry
// or a result lies beyond the double range.
Computation computeApplianceCost(const ApplianceCostEntries &entries, const RegionalSettings &settings);
