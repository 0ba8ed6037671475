#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// How Fraction to Decimal reads its entries.
inline const FieldReadings fractionToDecimalFields{
    {QStringLiteral("Text1"), Reading::Lenient},
    {QStringLiteral("Text2"), Reading::Lenient},
};

// Fraction to decimal: numerator (Text1) and denominator (Text2) read leniently, so
// an empty or wordy field counts as 0. Writes Label3 with the quotient as plain
// number text, or fails on a zero denominator or a quotient beyond the double range.
Computation computeFractionToDecimal(const QString &numerator, const QString &denominator,
                                     const RegionalSettings &settings);
