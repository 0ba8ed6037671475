#include "calc/household/householdsteps.h"

#include "core/numbers/numberrules.h"

#include <cmath>

namespace household
{

std::optional<double> readEntry(Computation &result, const FieldReadings &fields,
                                const RegionalSettings &settings, const QString &text, const QString &field,
                                const QString &caption)
{
    const std::optional<double> value = numbers::readField(fields, field, text, settings);
    if (!value)
        result.fail(field, caption + QStringLiteral(" is too large."));
    return value;
}

bool staysFinite(Computation &result, double value, const QString &field, const QString &what)
{
    if (std::isfinite(value))
        return true;
    result.fail(field, what + QStringLiteral(" is too large."));
    return false;
}

} // namespace household
