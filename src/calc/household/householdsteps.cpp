#include "calc/household/householdsteps.h"

#include "calc/common/numberrules.h"

#include <cmath>

namespace household
{

std::optional<double> readEntry(Computation &result, const QString &text, const QString &field,
                                const QString &caption)
{
    const std::optional<double> value = numbers::readLenient(text);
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
