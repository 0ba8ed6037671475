// Shared by the area, perimeter and circumference windows: entry texts in, one
// answer out, with the range checks C++ arithmetic would skip silently.
#include "calc/geometry/lengthformula.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

Computation computeFromLengths(const FieldReadings &fields, const QList<LengthEntry> &entries,
                               const QString &answer,
                               const std::function<double(const QList<double> &)> &formula,
                               const RegionalSettings &settings)
{
    Computation result;
    QList<double> values;
    for (const LengthEntry &entry : entries) {
        const std::optional<double> value = numbers::readField(fields, entry.field, entry.text, settings);
        if (!value)
            return result.fail(entry.field, QCoreApplication::translate("Geometry", "%1 is too large.")
                                                .arg(QCoreApplication::translate(
                                                    "Geometry", entry.caption.toUtf8().constData())));
        values.append(*value);
    }
    const double value = formula(values);
    if (!std::isfinite(value)) {
        const QString field = entries.isEmpty() ? QString() : entries.first().field;
        return result.fail(field,
                           QCoreApplication::translate("Geometry", "The answer is too large to compute."));
    }
    result.write(answer, numbers::plainText(value, settings));
    return result;
}
