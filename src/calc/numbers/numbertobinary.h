#pragma once

#include "calc/common/computation.h"
#include "calc/common/regionalsettings.h"

#include <QString>

// The eight binary digits of 0..255, most significant first ("00000101" for 5).
QString eightBinaryDigits(int value);

// Number to binary: the entry (Text1) read strictly. A failed reading or a number
// above 255 fails with "Number too big!" on Text1 and writes nothing, so the answer
// keeps its text. Otherwise Label3 gets the digits of a whole number 0..255, or the empty
// text for a negative number or one with a fractional part.
Computation convertToBinary(const QString &entry, const RegionalSettings &settings);
