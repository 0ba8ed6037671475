// United States liquid measures: 2 cups to the pint, 2 pints to the quart, 4 quarts
// to the gallon. Going down multiplies, going up divides.
#include "calc/conversions/liquids.h"

#include "calc/conversions/conversion.h"

namespace
{

Conversion times(double factor)
{
    return {Conversion::Step::Multiply, factor, 0, std::nullopt};
}
Conversion over(double divisor)
{
    return {Conversion::Step::Divide, divisor, 0, std::nullopt};
}

Conversion conversionFor(LiquidMeasure conversion)
{
    using enum LiquidMeasure;
    switch (conversion) {
    case CupToPint:
        return over(2);
    case PintToCup:
        return times(2);
    case CupToQuart:
        return over(4);
    case QuartToCup:
        return times(4);
    case PintToQuart:
        return over(2);
    case QuartToPint:
        return times(2);
    case QuartToGallon:
        return over(4);
    case GallonToQuart:
        return times(4);
    case PintToGallon:
        return over(8);
    case GallonToPint:
        return times(8);
    }
    Q_UNREACHABLE();
    return times(1);
}

} // namespace

Computation convertLiquid(LiquidMeasure conversion, const QString &number, const RegionalSettings &settings)
{
    return convert(conversionFor(conversion), number, {QStringLiteral("Text1"), QStringLiteral("Label3")},
                   settings);
}
