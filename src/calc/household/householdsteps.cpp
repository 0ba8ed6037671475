/*
 * Reads an entry and checks a step's result for a finiteness limit. On failure, each records a
 * translated "too large" message against the named field in the Computation and returns empty or
 * false, and the caller then stops.
 */
#include "calc/household/householdsteps.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <cmath>

namespace household
{

std::optional<double> readEntry(Computation &result, const FieldReadings &fields,
                                const RegionalSettings &settings, const QString &text, const QString &field,
                                const QString &caption)
{
    const std::optional<double> value = numbers::readField(fields, field, text, settings);
    if (!value)
        result.fail(field, QCoreApplication::translate("Household", "%1 is too large.").arg(caption));
    return value;
}

bool staysFinite(Computation &result, double value, const QString &field, const QString &what)
{
    if (std::isfinite(value))
        return true;
    result.fail(field, QCoreApplication::translate("Household", "%1 is too large.").arg(what));
    return false;
}

} // namespace household
