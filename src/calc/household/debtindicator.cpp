// Debt indicator: payments as a percentage of income, then ten tests with strict
// bounds made one after another. Neighbouring tests overlap between whole numbers,
// so a percentage such as 12.5 passes two of them; every test that holds adds its
// segments and its word, and the union is what the window shows.
#include "calc/household/debtindicator.h"

#include "calc/household/householdsteps.h"

#include <QCoreApplication>

#include <array>
#include <limits>

using household::readEntry;
using household::staysFinite;

namespace
{

const QString paymentsField = QStringLiteral("Text1");
const QString incomeField = QStringLiteral("Text2");
const QString safeWord = QStringLiteral("Label3");
const QString moderateWord = QStringLiteral("Label4");
const QString dangerWord = QStringLiteral("Label5");

// Test k holds for lower < r < upper and lights Shape1 .. Shape k and its word.
struct LevelTest {
    double lower;
    double upper;
    const QString &word;
};

constexpr double below = -std::numeric_limits<double>::infinity();
constexpr double above = std::numeric_limits<double>::infinity();

const std::array<LevelTest, 10> levelTests = {{
    {below, 4, safeWord},
    {3, 7, safeWord},
    {6, 10, safeWord},
    {9, 13, safeWord},
    {12, 16, moderateWord},
    {15, 19, moderateWord},
    {18, 22, moderateWord},
    {21, 25, dangerWord},
    {24, 28, dangerWord},
    {27, above, dangerWord},
}};

void show(QStringList &shown, const QString &name)
{
    if (!shown.contains(name))
        shown.append(name);
}

} // namespace

DebtIndicatorResult computeDebtIndicator(const DebtIndicatorEntries &entries,
                                         const RegionalSettings &settings)
{
    Computation steps; // collects a failure the same way as the other computations
    const auto failed = [&steps] { return DebtIndicatorResult{{}, steps.failure}; };

    // 1. payments and income
    const std::optional<double> payments =
        readEntry(steps, debtIndicatorFields, settings, entries.payments, paymentsField,
                  QCoreApplication::translate("Household", "Monthly Payments"));
    if (!payments)
        return failed();
    const std::optional<double> income =
        readEntry(steps, debtIndicatorFields, settings, entries.income, incomeField,
                  QCoreApplication::translate("Household", "Monthly Income"));
    if (!income)
        return failed();

    // 2. the payments as a percentage of the income
    if (*income == 0) {
        steps.fail(incomeField, QCoreApplication::translate("Household", "Monthly Income must not be 0."));
        return failed();
    }
    const double ratio = (*payments * 100) / *income;
    if (!staysFinite(steps, ratio, paymentsField,
                     QCoreApplication::translate("Household", "The payments as a percentage of the income")))
        return failed();

    // 3. every test on its own; the infinite outer bounds make the first and last
    // tests one-sided (r < 4, r > 27)
    DebtIndicatorResult result;
    for (std::size_t k = 0; k < levelTests.size(); ++k) {
        const LevelTest &test = levelTests[k];
        if (!(test.lower < ratio && ratio < test.upper))
            continue;
        for (std::size_t segment = 1; segment <= k + 1; ++segment)
            show(result.shown, QStringLiteral("Shape%1").arg(segment));
        show(result.shown, test.word);
    }
    return result;
}
