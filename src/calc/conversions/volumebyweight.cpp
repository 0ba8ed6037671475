// Volume by weight: pounds over the material's density give cubic feet, written with
// four decimals; the cubic inches are 1728 times those cubic feet as written and read
// back, so one pound of water gives 0.0160 and 27.648, not 27.6923.
#include "calc/conversions/volumebyweight.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace
{

const QString weightField = QStringLiteral("Text1");
const QString cubicFeetAnswer = QStringLiteral("Label4");
const QString cubicInchesAnswer = QStringLiteral("Label5");

constexpr double cubicInchesPerCubicFoot = 1728;

} // namespace

double density(Material material)
{
    using enum Material;
    switch (material) {
    case Iron:
        return 490;
    case Steel:
        return 487;
    case Aluminum:
        return 169;
    case Lead:
        return 705;
    case Water:
        return 62.4;
    case Glass:
        return 162;
    case Gasoline:
        return 42;
    case Air:
        return 0.0807;
    case Oxygen:
        return 0.0892;
    case PineWood:
        return 30;
    case OakWood:
        return 51;
    }
    Q_UNREACHABLE();
    return 1;
}

Computation computeVolumeByWeight(Material material, const QString &weight, const RegionalSettings &settings)
{
    Computation result;

    // 1. the weight in pounds
    const std::optional<double> pounds =
        numbers::readField(volumeByWeightFields, weightField, weight, settings);
    if (!pounds)
        return result.fail(weightField,
                           QCoreApplication::translate("VolumeByWeight", "The weight is too large."));

    // 2. cubic feet, four decimals (every density is a non-zero constant)
    const double cubicFeet = *pounds / density(material);
    if (!std::isfinite(cubicFeet))
        return result.fail(weightField, QCoreApplication::translate(
                                            "VolumeByWeight", "Cubic Feet is too large for this weight."));
    const QString cubicFeetText = numbers::fixedText(cubicFeet, 4, settings);
    result.write(cubicFeetAnswer, cubicFeetText);

    // 3. cubic inches from the cubic feet as written, digit grouping and all
    const std::optional<double> cubicFeetShown = numbers::readStrict(cubicFeetText, settings);
    if (!cubicFeetShown) // our own fixed text always reads back; this would mean the rules disagree
        return result.fail(
            QString(), QCoreApplication::translate("VolumeByWeight", "Cubic Feet could not be read back."));
    const double cubicInches = cubicInchesPerCubicFoot * *cubicFeetShown;
    if (!std::isfinite(cubicInches))
        return result.fail(weightField, QCoreApplication::translate(
                                            "VolumeByWeight", "Cubic Inches is too large for this weight."));
    result.write(cubicInchesAnswer, numbers::plainText(cubicInches, settings));
    return result;
}
