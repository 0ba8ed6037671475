#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The Sales Tax window's entry texts.
struct SalesTaxEntries {
    QString price; // Text1
    QString rate;  // Text2, percent
};

// How Sales Tax reads its entries.
inline const FieldReadings salesTaxFields{
    {QStringLiteral("Text1"), Reading::Lenient},
    {QStringLiteral("Text2"), Reading::Lenient},
};

// Tax on a price at a percentage rate. Writes, in order: Label6 (total cost) and
// Label5 (total tax), both money text. Stops with a Failure only when an entry or a
// result lies beyond the double range.
Computation computeSalesTax(const SalesTaxEntries &entries, const RegionalSettings &settings);
