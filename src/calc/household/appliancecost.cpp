// Appliance cost per month: every entry read leniently (no number reads 0), the
// energy of a month priced per kilowatt-hour, the price spread over 180 months, and
// the sum written as money text.
#include "calc/household/appliancecost.h"

#include "calc/household/householdsteps.h"
#include "core/numbers/numberrules.h"

#include <QCoreApplication>

using household::readEntry;
using household::staysFinite;

namespace
{

const QString priceField = QStringLiteral("Text1");
const QString wattsField = QStringLiteral("Text2");
const QString chargeField = QStringLiteral("Text3");
const QString hoursField = QStringLiteral("Text4");
const QString costPerMonthAnswer = QStringLiteral("Label1");

constexpr double monthsOfLife = 180; // 15 years of 12 months

} // namespace

Computation computeApplianceCost(const ApplianceCostEntries &entries, const RegionalSettings &settings)
{
    Computation result;

    // 1. the power in kilowatts
    const std::optional<double> watts =
        readEntry(result, applianceCostFields, settings, entries.watts, wattsField,
                  QCoreApplication::translate("Household", "Wattage"));
    if (!watts)
        return result;
    const double kilowatts = *watts / 1000;

    // 2. the energy charge of a month: kilowatt-hours a month times the charge for one
    const std::optional<double> charge =
        readEntry(result, applianceCostFields, settings, entries.chargePerKwh, chargeField,
                  QCoreApplication::translate("Household", "kwh Energy Charge"));
    if (!charge)
        return result;
    const std::optional<double> hours =
        readEntry(result, applianceCostFields, settings, entries.hoursPerMonth, hoursField,
                  QCoreApplication::translate("Household", "Hours Used per Month"));
    if (!hours)
        return result;
    const double energy = *charge * (*hours * kilowatts);
    if (!staysFinite(result, energy, hoursField,
                     QCoreApplication::translate("Household", "The energy charge per month")))
        return result;

    // 3. the purchase price spread over the appliance's life
    const std::optional<double> price =
        readEntry(result, applianceCostFields, settings, entries.price, priceField,
                  QCoreApplication::translate("Household", "Appliance Cost"));
    if (!price)
        return result;
    const double pricePerMonth = *price / monthsOfLife;

    // 4. both together
    const double costPerMonth = energy + pricePerMonth;
    if (!staysFinite(result, costPerMonth, priceField,
                     QCoreApplication::translate("Household", "Cost per Month")))
        return result;
    result.write(costPerMonthAnswer, numbers::moneyText(costPerMonth, settings));
    return result;
}
