#pragma once

#include "calc/common/computation.h"
#include "calc/common/regionalsettings.h"

#include <QString>

// The Auto Costs window's entry texts.
struct AutoCostsEntries {
    QString costWithInterest;   // Text1
    QString tradeInValue;       // Text2
    QString milesPerYear;       // Text3
    QString maintenancePerYear; // Text4
    QString yearsOwned;         // Text5
    QString fuelPerGallon;      // Text6
    QString milesPerGallon;     // Text7
};

// What a car costs to drive over the years it is owned. Writes, in order, in money
// text: Label14 (cost per mile), Label12 (total fuel cost), Label13 (actual cost).
// A zero miles per gallon, yearly mileage or miles over the years owned stops it
// before the first write, as does an entry or result beyond the double range.
Computation computeAutoCosts(const AutoCostsEntries &entries, const RegionalSettings &settings);
