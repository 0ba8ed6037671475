// Metric to English: each option picks a short decimal factor (0.03937, not the exact
// 0.0393700787) and the product is written in full by the plain rule. Grams to pounds
// alone divides and writes four fixed decimals.
#include "calc/conversions/metrictoenglish.h"

#include "calc/conversions/conversion.h"

namespace
{

Conversion times(double factor)
{
    return {Conversion::Step::Multiply, factor, 0, std::nullopt};
}

Conversion conversionFor(MetricToEnglish conversion)
{
    using enum MetricToEnglish;
    switch (conversion) {
    case MillimetersToInches:
        return times(0.03937);
    case CentimetersToInches:
        return times(0.3937);
    case MetersToFeet:
        return times(3.281);
    case MetersToYards:
        return times(1.0936);
    case KilometersToFeet:
        return times(3281);
    case KilometersToMiles:
        return times(0.6214);
    case MillilitersToFluidOunces:
        return times(0.0338);
    case LitersToPints:
        return times(2.1134);
    case LitersToQuarts:
        return times(1.0567);
    case LitersToGallons:
        return times(0.2642);
    case GramsToGrains:
        return times(15.43);
    case GramsToOunces:
        return times(0.0353);
    case GramsToPounds:
        return {Conversion::Step::Divide, 453.6, 0, 4};
    case KilogramsToPounds:
        return times(2.2046);
    // 9 / 5 as a double division (the double nearest 1.8), times the degrees, plus 32
    case CelsiusToFahrenheit:
        return {Conversion::Step::Multiply, 9.0 / 5.0, 32, std::nullopt};
    }
    Q_UNREACHABLE();
    return times(1);
}

} // namespace

LengthUnit answerLengthUnit(MetricToEnglish conversion)
{
    switch (conversion) {
    case MetricToEnglish::MillimetersToInches:
    case MetricToEnglish::CentimetersToInches:
        return LengthUnit::Inches;
    case MetricToEnglish::MetersToFeet:
    case MetricToEnglish::KilometersToFeet:
        return LengthUnit::Feet;
    default:
        return LengthUnit::None;
    }
}

Computation convertMetricToEnglish(MetricToEnglish conversion, const QString &number,
                                   const RegionalSettings &settings)
{
    return convert(conversionFor(conversion), number, {QStringLiteral("Text1"), QStringLiteral("Label2")},
                   settings);
}
