#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The eight binary digits of 0..255, most significant first ("00000101" for 5).
QString eightBinaryDigits(int value);

// How Number to Binary reads its entry.
inline const FieldReadings numberToBinaryFields{
    {QStringLiteral("Text1"), Reading::Strict},
};

// Number to binary: the entry (Text1) read strictly. A failed reading or a number
// above 255 fails with "Number too big!" on Text1 and writes nothing, so the answer
// keeps its text. Otherwise Label3 gets the digits of a whole number 0..255, or the empty
// text for a negative number or one with a fractional part.
Computation convertToBinary(const QString &entry, const RegionalSettings &settings);
