#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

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

// How Auto Costs reads its entries.
inline const FieldReadings autoCostsFields{
    {QStringLiteral("Text1"), Reading::Lenient}, {QStringLiteral("Text2"), Reading::Lenient},
    {QStringLiteral("Text3"), Reading::Lenient}, {QStringLiteral("Text4"), Reading::Lenient},
    {QStringLiteral("Text5"), Reading::Lenient}, {QStringLiteral("Text6"), Reading::Lenient},
    {QStringLiteral("Text7"), Reading::Lenient},
};

// What a car costs to drive over the years it is owned. Writes, in order, in money
// text: Label14 (cost per mile), Label12 (total fuel cost), Label13 (actual cost).
// A zero miles per gallon, yearly mileage or miles over the years owned stops it
// before the first write, as does an entry or result beyond the double range.
Computation computeAutoCosts(const AutoCostsEntries &entries, const RegionalSettings &settings);
