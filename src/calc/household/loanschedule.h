#pragma once

#include "calc/household/homeloan.h"
#include "core/computation.h"
#include "core/numbers/regionalsettings.h"

#include <QList>
#include <QString>
#include <optional>

// The payment schedule of a loan that Home Loan has computed: payment by payment, the
// interest of the period on the balance, the part that repays the principal and the
// balance left. Amounts are rounded to cents by the money text rule, so the table adds
// up to the cent; the last payment takes what rounding left over.
struct LoanTerms {
    double principal = 0;
    double annualRatePercent = 0; // the rate per payment is this / 1200, as Home Loan computes
    double paymentsPerYear = 0;
    double paymentCount = 0;
    double payment = 0; // the level payment as Home Loan wrote it, before rounding to cents

    bool operator==(const LoanTerms &) const = default;
};

struct SchedulePayment {
    int number = 0; // counted from 1
    double payment = 0;
    double interest = 0;
    double principal = 0;
    double balance = 0; // after this payment
};

struct ScheduleTotals {
    int year = 0; // counted from 1; 0 for the whole loan
    int payments = 0;
    double paid = 0;
    double interest = 0;
    double principal = 0;
    double balance = 0; // at the end of the year
};

struct LoanSchedule {
    QList<SchedulePayment> payments;
    QList<ScheduleTotals> years;
    ScheduleTotals whole;
    double levelPayment = 0; // the payment rounded to cents
};

namespace loanschedule
{

// More payments than this are not listed: a schedule is for reading and printing.
inline constexpr int largestPaymentCount = 100000;

// The terms of a successful Home Loan computation, read from its entries and from the
// texts it wrote by the same rules; empty when the computation stopped.
std::optional<LoanTerms> termsOf(const HomeLoanEntries &entries, const Computation &computation,
                                 const RegionalSettings &settings);

// Why no schedule can be listed for these terms, naming Home Loan's entry at fault, or
// empty when one can.
std::optional<Failure> problem(const LoanTerms &terms);

// The schedule of terms for which problem() is empty. A number of payments with a
// fraction gets one more, smaller payment.
LoanSchedule compute(const LoanTerms &terms);

// The value rounded to cents as the money text rule rounds: from its 15-digit decimal
// form, halves away from zero.
double roundedToCents(double value);

// The loan in words: principal, rate, number of payments and payments per year.
QString summary(const LoanTerms &terms, const RegionalSettings &settings);
// Says what the last payment is, adjusted where rounding requires, so that the balance
// ends at exactly 0.00; empty without payments.
QString lastPaymentNote(const LoanSchedule &schedule, const RegionalSettings &settings);
// The totals of the whole loan in one line.
QString wholeLoanText(const LoanSchedule &schedule, const RegionalSettings &settings);

// The payments as CSV (RFC 4180, CR LF): a header line "No.,Payment,Interest,Principal,
// Balance", then one line per payment with the amounts as the table shows them.
QString csv(const LoanSchedule &schedule, const RegionalSettings &settings);

} // namespace loanschedule
