// Sales tax: both entries read leniently (no number reads 0), the rate turned into a
// fraction, the tax and the price with tax written as money text, total cost first.
#include "calc/household/salestax.h"

#include "calc/household/householdsteps.h"
#include "core/numbers/numberrules.h"

#include <QCoreApplication>

using household::readEntry;
using household::staysFinite;

namespace
{

const QString priceField = QStringLiteral("Text1");
const QString rateField = QStringLiteral("Text2");
const QString totalTaxAnswer = QStringLiteral("Label5");
const QString totalCostAnswer = QStringLiteral("Label6");

} // namespace

Computation computeSalesTax(const SalesTaxEntries &entries, const RegionalSettings &settings)
{
    Computation result;

    // 1. the rate as a fraction: multiplied by 0.01, which is not always the same
    // double as a division by 100
    const std::optional<double> ratePercent =
        readEntry(result, salesTaxFields, settings, entries.rate, rateField,
                  QCoreApplication::translate("Household", "% Sales Tax"));
    if (!ratePercent)
        return result;
    const double rate = *ratePercent * 0.01;

    // 2. the tax
    const std::optional<double> price = readEntry(result, salesTaxFields, settings, entries.price, priceField,
                                                  QCoreApplication::translate("Household", "Price of Item"));
    if (!price)
        return result;
    const double tax = rate * *price;
    if (!staysFinite(result, tax, priceField, QCoreApplication::translate("Household", "Total Tax")))
        return result;

    // 3. the price with the tax
    const double totalCost = tax + *price;
    if (!staysFinite(result, totalCost, priceField, QCoreApplication::translate("Household", "Total Cost")))
        return result;
    result.write(totalCostAnswer, numbers::moneyText(totalCost, settings));

    // 4. the tax alone
    result.write(totalTaxAnswer, numbers::moneyText(tax, settings));
    return result;
}
