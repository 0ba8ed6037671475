#include "calc/numbers/fractiontodecimal.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

Computation computeFractionToDecimal(const QString &numerator, const QString &denominator,
                                     const RegionalSettings &settings)
{
    const QString numeratorField = QStringLiteral("Text1");
    const QString denominatorField = QStringLiteral("Text2");
    Computation result;

    const std::optional<double> top =
        numbers::readField(fractionToDecimalFields, numeratorField, numerator, settings);
    if (!top)
        return result.fail(numeratorField,
                           QCoreApplication::translate("FractionToDecimal", "Numerator is too large."));
    const std::optional<double> bottom =
        numbers::readField(fractionToDecimalFields, denominatorField, denominator, settings);
    if (!bottom)
        return result.fail(denominatorField,
                           QCoreApplication::translate("FractionToDecimal", "Denominator is too large."));
    // Also catches -0 and a field without a leading number, which reads as 0.
    if (*bottom == 0)
        return result.fail(denominatorField,
                           QCoreApplication::translate("FractionToDecimal", "Denominator must not be 0."));

    const double quotient = *top / *bottom;
    if (!std::isfinite(quotient))
        return result.fail(
            denominatorField,
            QCoreApplication::translate("FractionToDecimal", "The decimal value is too large to show."));
    result.write(QStringLiteral("Label3"), numbers::plainText(quotient, settings));
    return result;
}
