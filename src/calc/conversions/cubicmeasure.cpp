// Cubic measures: 1728 cubic inches to the cubic foot, 27 cubic feet to the cubic yard,
// answered with three fixed decimals.
#include "calc/conversions/cubicmeasure.h"

#include "calc/conversions/conversion.h"

namespace
{

constexpr int decimals = 3;

Conversion conversionFor(CubicMeasure conversion)
{
    using enum CubicMeasure;
    using Step = Conversion::Step;
    switch (conversion) {
    case FeetToInches:
        return {Step::Multiply, 1728, 0, decimals};
    case InchesToFeet:
        return {Step::Divide, 1728, 0, decimals};
    case YardsToFeet:
        return {Step::Multiply, 27, 0, decimals};
    case FeetToYards:
        return {Step::Divide, 27, 0, decimals};
    }
    Q_UNREACHABLE();
    return Conversion{};
}

} // namespace

Computation convertCubic(CubicMeasure conversion, const QString &volume, const RegionalSettings &settings)
{
    return convert(conversionFor(conversion), volume, {QStringLiteral("Text1"), QStringLiteral("Label2")},
                   settings);
}
