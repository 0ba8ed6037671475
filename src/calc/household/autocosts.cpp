// Auto costs: every entry read leniently (no number reads 0) where a step first uses
// it; a later step that uses the same entry again reads the same text by the same
// rule, so that first reading serves. The per-mile costs of fuel, maintenance and the
// car itself add up to the cost per mile, and the actual cost is that unrounded cost
// per mile times the miles driven, not a sum of the written answers.
#include "calc/household/autocosts.h"

#include "calc/household/householdsteps.h"
#include "core/numbers/numberrules.h"

#include <QCoreApplication>

using household::readEntry;
using household::staysFinite;

namespace
{

const QString costField = QStringLiteral("Text1");
const QString tradeInField = QStringLiteral("Text2");
const QString milesField = QStringLiteral("Text3");
const QString maintenanceField = QStringLiteral("Text4");
const QString yearsField = QStringLiteral("Text5");
const QString fuelField = QStringLiteral("Text6");
const QString mpgField = QStringLiteral("Text7");
const QString actualCostAnswer = QStringLiteral("Label13");
const QString totalFuelAnswer = QStringLiteral("Label12");
const QString costPerMileAnswer = QStringLiteral("Label14");

} // namespace

Computation computeAutoCosts(const AutoCostsEntries &entries, const RegionalSettings &settings)
{
    Computation result;

    // 1. fuel cost per mile
    const std::optional<double> fuelPrice =
        readEntry(result, autoCostsFields, settings, entries.fuelPerGallon, fuelField,
                  QCoreApplication::translate("Household", "Cost of Fuel per Gallon"));
    if (!fuelPrice)
        return result;
    const std::optional<double> mpg = readEntry(result, autoCostsFields, settings, entries.milesPerGallon,
                                                mpgField, QCoreApplication::translate("Household", "MPG"));
    if (!mpg)
        return result;
    if (*mpg == 0)
        return result.fail(mpgField, QCoreApplication::translate("Household", "MPG must not be 0."));
    const double fuelPerMile = *fuelPrice / *mpg;
    if (!staysFinite(result, fuelPerMile, mpgField,
                     QCoreApplication::translate("Household", "The fuel cost per mile")))
        return result;

    // 2. maintenance cost per mile
    const std::optional<double> maintenance =
        readEntry(result, autoCostsFields, settings, entries.maintenancePerYear, maintenanceField,
                  QCoreApplication::translate("Household", "Maintenance Cost per Year"));
    if (!maintenance)
        return result;
    const std::optional<double> milesPerYear =
        readEntry(result, autoCostsFields, settings, entries.milesPerYear, milesField,
                  QCoreApplication::translate("Household", "Miles Driven Each Year"));
    if (!milesPerYear)
        return result;
    if (*milesPerYear == 0)
        return result.fail(milesField,
                           QCoreApplication::translate("Household", "Miles Driven Each Year must not be 0."));
    const double maintenancePerMile = *maintenance / *milesPerYear;
    if (!staysFinite(result, maintenancePerMile, milesField,
                     QCoreApplication::translate("Household", "The maintenance cost per mile")))
        return result;

    // 3. what the car costs net of its trade-in value
    const std::optional<double> cost =
        readEntry(result, autoCostsFields, settings, entries.costWithInterest, costField,
                  QCoreApplication::translate("Household", "Cost of Auto w/Interest"));
    if (!cost)
        return result;
    const std::optional<double> tradeIn =
        readEntry(result, autoCostsFields, settings, entries.tradeInValue, tradeInField,
                  QCoreApplication::translate("Household", "Expected Trade/In Value"));
    if (!tradeIn)
        return result;
    const double netCost = *cost - *tradeIn;
    if (!staysFinite(result, netCost, costField,
                     QCoreApplication::translate("Household", "The cost net of the trade-in value")))
        return result;

    // 4. miles driven over the years owned
    const std::optional<double> years =
        readEntry(result, autoCostsFields, settings, entries.yearsOwned, yearsField,
                  QCoreApplication::translate("Household", "Years Owned"));
    if (!years)
        return result;
    const double miles = *milesPerYear * *years;
    if (!staysFinite(result, miles, yearsField,
                     QCoreApplication::translate("Household", "The mileage over the years owned")))
        return result;

    // 5. the car's net cost per mile
    if (miles == 0) {
        if (*years == 0)
            return result.fail(yearsField,
                               QCoreApplication::translate("Household", "Years Owned must not be 0."));
        // Both factors are non-zero but their product is below the smallest double.
        return result.fail(yearsField, QCoreApplication::translate(
                                           "Household", "The mileage over the years owned is too small."));
    }
    const double netCostPerMile = netCost / miles;
    if (!staysFinite(result, netCostPerMile, costField,
                     QCoreApplication::translate("Household", "The car's cost per mile")))
        return result;

    // 6. the cost to drive each mile
    const double costPerMile = (fuelPerMile + maintenancePerMile) + netCostPerMile;
    if (!staysFinite(result, costPerMile, costField,
                     QCoreApplication::translate("Household", "Cost to Drive Each Mile")))
        return result;
    result.write(costPerMileAnswer, numbers::moneyText(costPerMile, settings));

    // 7. the fuel bought over the years owned
    const double gallons = miles / *mpg;
    if (!staysFinite(result, gallons, mpgField,
                     QCoreApplication::translate("Household", "The fuel used over the years owned")))
        return result;
    const double totalFuel = *fuelPrice * gallons;
    if (!staysFinite(result, totalFuel, fuelField,
                     QCoreApplication::translate("Household", "Total Fuel Cost")))
        return result;
    result.write(totalFuelAnswer, numbers::moneyText(totalFuel, settings));

    // 8. the actual cost from the unrounded cost per mile; the miles are the same
    // product of the same two readings as in step 4
    const double actualCost = costPerMile * (*milesPerYear * *years);
    if (!staysFinite(result, actualCost, costField, QCoreApplication::translate("Household", "Actual Cost")))
        return result;
    result.write(actualCostAnswer, numbers::moneyText(actualCost, settings));
    return result;
}
