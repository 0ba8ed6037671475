#pragma once

#include "calc/common/computation.h"
#include "calc/common/regionalsettings.h"

#include <QString>

// The Appliance Cost window's entry texts.
struct ApplianceCostEntries {
    QString price;         // Text1, purchase price
    QString watts;         // Text2
    QString chargePerKwh;  // Text3, energy charge per kilowatt-hour
    QString hoursPerMonth; // Text4
};

// What an appliance costs a month: its electricity plus its price spread over a
// 15-year life. Writes Label1 in money text. Stops with a Failure only when an entry
// or a result lies beyond the double range.
Computation computeApplianceCost(const ApplianceCostEntries &entries, const RegionalSettings &settings);
