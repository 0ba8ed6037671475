#pragma once

#include "calc/common/computation.h"
#include "calc/common/regionalsettings.h"

#include <QString>

// The Sales Tax window's entry texts.
struct SalesTaxEntries {
    QString price; // Text1
    QString rate;  // Text2, percent
};

// Tax on a price at a percentage rate. Writes, in order: Label6 (total cost) and
// Label5 (total tax), both money text. Stops with a Failure only when an entry or a
// result lies beyond the double range.
Computation computeSalesTax(const SalesTaxEntries &entries, const RegionalSettings &settings);
