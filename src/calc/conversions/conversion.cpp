#include "calc/conversions/conversion.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <cmath>

Computation convert(const Conversion &conversion, const QString &entryText, const ConverterFields &fields,
                    const RegionalSettings &settings)
{
    Computation result;
    const std::optional<double> number =
        numbers::readField(conversionFields, fields.entry, entryText, settings);
    if (!number)
        return result.fail(fields.entry,
                           QCoreApplication::translate("Conversions", "The number is too large."));

    // A divisor is a non-zero constant, so only the range can stop the conversion.
    const double scaled = conversion.step == Conversion::Step::Multiply ? *number * conversion.constant
                                                                        : *number / conversion.constant;
    const double answer = scaled + conversion.offset;
    if (!std::isfinite(answer))
        return result.fail(fields.entry,
                           QCoreApplication::translate("Conversions", "The answer is too large to show."));

    result.write(fields.answer, conversion.decimals
                                    ? numbers::fixedText(answer, *conversion.decimals, settings)
                                    : numbers::plainText(answer, settings));
    return result;
}
