#pragma once

#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>
#include <optional>

// The other forms in which an answer can be copied or dragged: its value as a plain
// number, as a fraction, and a length in feet and inches. Pure functions.
namespace answerforms
{

// The value an answer text shows, by the answer's reading. A lenient answer counts
// only where the whole text is its number ("*Divide by zero" is not one).
std::optional<double> valueOf(const QString &text, Reading reading, const RegionalSettings &settings);

// The plain number text of the value: no grouping, no currency sign, the regional
// decimal separator ("164155.25", "1728", "-5").
QString plainNumber(double value, const RegionalSettings &settings);

// The same value for a field that is read leniently, whose decimal separator is
// always ".", whatever the region.
QString lenientNumber(double value, const RegionalSettings &settings);

// A value that is not whole as a fraction: improper ("-5/2", by clsMath::CFrac2) and,
// where the value is 1 or more in size, mixed ("-2 1/2", by clsMath::Num2Frac). Empty
// texts where the value is whole or the engine finds no fraction close enough.
struct FractionForms {
    QString improper;
    QString mixed;
};
FractionForms fractionForms(double value, const RegionalSettings &settings);

// A length in feet and inches to the nearest sixteenth of an inch: 3' 3 3/8", 1' 0",
// 0' 3/8". Empty for a unit that is not a length, or beyond what 64 bits count.
std::optional<QString> feetAndInches(double value, LengthUnit unit);

} // namespace answerforms
