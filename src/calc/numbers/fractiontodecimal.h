#pragma once

#include "calc/common/computation.h"
#include "calc/common/regionalsettings.h"

#include <QString>

// Fraction to decimal: numerator (Text1) and denominator (Text2) read leniently, so
// an empty or wordy field counts as 0. Writes Label3 with the quotient as plain
// number text, or fails on a zero denominator or a quotient beyond the double range.
Computation computeFractionToDecimal(const QString &numerator, const QString &denominator,
                                     const RegionalSettings &settings);
