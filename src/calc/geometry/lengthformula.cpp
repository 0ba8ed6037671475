// Shared by the area, perimeter and circumference windows: entry texts in, one
// answer out, with the range checks C++ arithmetic would skip silently.
#include "calc/geometry/lengthformula.h"

#include "core/numbers/numberrules.h"

#include <cmath>
#include <optional>

Computation computeFromLengths(const FieldReadings &fields, const QList<LengthEntry> &entries, const QString &answer,
                               const std::function<double(const QList<double> &)> &formula,
                               const RegionalSettings &settings)
{
    Computation result;
    QList<double> values;
    for (const LengthEntry &entry : entries) {
        const std::optional<double> value = numbers::readField(fields, entry.field, entry.text, settings);
        if (!value)
            return result.fail(entry.field, entry.caption + QStringLiteral(" is too large."));
        values.append(*value);
    }
    const double value = formula(values);
    if (!std::isfinite(value)) {
        const QString field = entries.isEmpty() ? QString() : entries.first().field;
        return result.fail(field, QStringLiteral("The answer is too large to compute."));
    }
    result.write(answer, numbers::plainText(value, settings));
    return result;
}
