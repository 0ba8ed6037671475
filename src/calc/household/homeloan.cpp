// Home loan: entry texts in, ordered writes out. The steps read numbers by the
// shared rules, write the answers as plain number text, read those texts back for
// the next step (so totals follow the payment as shown with 15 digits, not the
// exact value), and finally turn three answers and the principal into currency text.
#include "calc/household/homeloan.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace
{

const QString paymentsField = QStringLiteral("txtMonth");
const QString yearsField = QStringLiteral("txtYear");
const QString interestField = QStringLiteral("txtInterest");
const QString principalField = QStringLiteral("txtPrinciple");
const QString paymentCountAnswer = QStringLiteral("lblNumPay2");
const QString monthlyPaymentAnswer = QStringLiteral("lblMonthlyPay");
const QString totalInterestAnswer = QStringLiteral("lblTotalInterest");
const QString totalDueAnswer = QStringLiteral("lblTotalDue");

// Why g came out as exactly 1, which makes the payment's divisor zero.
Failure zeroDivisorFailure(double paymentsPerYear, double years, double paymentCount, double interest)
{
    if (paymentCount == 0) {
        if (paymentsPerYear == 0)
            return {paymentsField,
                    QCoreApplication::translate("HomeLoan", "Payments per Year must not be 0.")};
        if (years == 0)
            return {yearsField, QCoreApplication::translate("HomeLoan", "Number of Years must not be 0.")};
        return {yearsField, QCoreApplication::translate("HomeLoan", "Number of Payments must not be 0.")};
    }
    if (interest == 0)
        return {interestField, QCoreApplication::translate("HomeLoan", "Interest must not be 0.")};
    if (interest / 1200 + 1 == 1)
        return {interestField,
                QCoreApplication::translate("HomeLoan", "Interest is too small to compute a payment.")};
    return {yearsField,
            QCoreApplication::translate("HomeLoan", "Number of Payments is too small to compute a payment.")};
}

} // namespace

Computation computeHomeLoan(const HomeLoanEntries &entries, const RegionalSettings &settings)
{
    Computation result;
    // Our own plain number texts always read back; failing here would mean the rules disagree.
    const auto readBack = [&](const QString &text) { return numbers::readStrict(text, settings); };
    const auto cannotReadBack = [&](const QString &caption) -> Computation & {
        return result.fail(
            QString(), QCoreApplication::translate("HomeLoan", "%1 could not be read back.").arg(caption));
    };

    // 1. payments per year
    const std::optional<double> paymentsPerYear =
        numbers::readField(homeLoanFields, paymentsField, entries.paymentsPerYear, settings);
    if (!paymentsPerYear)
        return result.fail(paymentsField,
                           QCoreApplication::translate("HomeLoan", "Payments per Year is too large."));

    // 2. number of payments = years × payments per year
    const std::optional<double> years =
        numbers::readField(homeLoanFields, yearsField, entries.years, settings);
    if (!years)
        return result.fail(yearsField,
                           QCoreApplication::translate("HomeLoan", "Number of Years is too large."));
    const double paymentCountValue = *years * *paymentsPerYear;
    if (!std::isfinite(paymentCountValue))
        return result.fail(yearsField,
                           QCoreApplication::translate("HomeLoan", "Number of Payments is too large."));
    const QString paymentCountText = numbers::plainText(paymentCountValue, settings);
    result.write(paymentCountAnswer, paymentCountText);

    // 3. annual rate in percent
    const std::optional<double> interest =
        numbers::readField(homeLoanFields, interestField, entries.interest, settings);
    if (!interest)
        return result.fail(interestField,
                           QCoreApplication::translate("HomeLoan", "Interest is not a number."));

    // 4. the number of payments as just written
    const std::optional<double> paymentCount = readBack(paymentCountText);
    if (!paymentCount)
        return cannotReadBack(QCoreApplication::translate("HomeLoan", "Number of Payments"));

    // 5. growth over the whole term. The rate per period is always I / 1200, a monthly
    // rate, whatever the payments per year: those only multiply the number of payments.
    const double growth = std::pow(*interest / 1200 + 1, *paymentCount);
    if (std::isnan(growth))
        return result.fail(interestField,
                           QCoreApplication::translate(
                               "HomeLoan", "Interest below -1200 needs a whole Number of Payments."));
    if (!std::isfinite(growth))
        return result.fail(yearsField, QCoreApplication::translate(
                                           "HomeLoan", "Number of Payments is too large for this Interest."));

    // 6. principal
    const std::optional<double> principal =
        numbers::readField(homeLoanFields, principalField, entries.principal, settings);
    if (!principal)
        return result.fail(principalField,
                           QCoreApplication::translate("HomeLoan", "Principle is not a number."));

    // 7. payment per period. The interest is read again from the same entry text by the
    // same rule, which gives the same value, so the reading of step 3 serves.
    if (growth - 1 == 0) {
        result.failure = zeroDivisorFailure(*paymentsPerYear, *years, *paymentCount, *interest);
        return result;
    }
    const double payment = ((*principal * *interest) * growth) / ((growth - 1) * 1200);
    if (!std::isfinite(payment))
        return result.fail(principalField,
                           QCoreApplication::translate(
                               "HomeLoan", "Monthly Payment is too large for this Principle and Interest."));
    const QString paymentText = numbers::plainText(payment, settings);
    result.write(monthlyPaymentAnswer, paymentText);

    // 8. total due from the payment and the number of payments as written
    const std::optional<double> paymentShown = readBack(paymentText);
    if (!paymentShown)
        return cannotReadBack(QCoreApplication::translate("HomeLoan", "Monthly Payment"));
    const double totalDue = *paymentShown * *paymentCount;
    if (!std::isfinite(totalDue))
        return result.fail(principalField,
                           QCoreApplication::translate("HomeLoan", "Total Due is too large."));
    const QString totalDueText = numbers::plainText(totalDue, settings);
    result.write(totalDueAnswer, totalDueText);

    // 9. total interest from the total due as written; the principal text is unchanged
    // since step 6, so its reading serves again.
    const std::optional<double> totalDueShown = readBack(totalDueText);
    if (!totalDueShown)
        return cannotReadBack(QCoreApplication::translate("HomeLoan", "Total Due"));
    const double totalInterest = *totalDueShown - *principal;
    if (!std::isfinite(totalInterest))
        return result.fail(principalField,
                           QCoreApplication::translate("HomeLoan", "Total Interest is too large."));
    const QString totalInterestText = numbers::plainText(totalInterest, settings);
    result.write(totalInterestAnswer, totalInterestText);

    // 10.-13. the money answers and the principal in the regional currency format
    result.write(totalInterestAnswer, numbers::currencyText(totalInterestText, settings));
    result.write(totalDueAnswer, numbers::currencyText(totalDueText, settings));
    result.write(monthlyPaymentAnswer, numbers::currencyText(paymentText, settings));
    result.write(principalField, numbers::currencyText(entries.principal, settings));
    return result;
}
