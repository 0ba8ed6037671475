#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>
#include <optional>

// Checks shared by the computations that read every entry leniently. A lenient
// reading fails only for a number beyond the double range, and a step's result
// must stay finite; either stops the computation with the earlier writes standing.
namespace household
{

// The entry's number, read as the computation's table says; empty, with "<caption> is
// too large." recorded against the field, when the text holds a number beyond the
// double range.
std::optional<double> readEntry(Computation &result, const FieldReadings &fields,
                                const RegionalSettings &settings, const QString &text, const QString &field,
                                const QString &caption);

// True for a finite value; otherwise records "<what> is too large." against the field.
bool staysFinite(Computation &result, double value, const QString &field, const QString &what);

} // namespace household
