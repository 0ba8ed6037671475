#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>

// The Home Loan window's entry texts as the user left them.
struct HomeLoanEntries {
    QString paymentsPerYear; // txtMonth
    QString years;           // txtYear
    QString interest;        // txtInterest, annual rate in percent
    QString principal;       // txtPrinciple
};

// How Home Loan reads its entries: the counts leniently, the interest and the
// principal strictly, since a misread amount of money must stop the computation.
inline const FieldReadings homeLoanFields{
    {QStringLiteral("txtMonth"), Reading::Lenient},
    {QStringLiteral("txtYear"), Reading::Lenient},
    {QStringLiteral("txtInterest"), Reading::Strict},
    {QStringLiteral("txtPrinciple"), Reading::Strict},
};

// Level payment of an amortised loan. Writes, in order: lblNumPay2 (plain text),
// lblMonthlyPay and lblTotalDue (plain text), lblTotalInterest (plain text), then
// lblTotalInterest, lblTotalDue, lblMonthlyPay and txtPrinciple again in currency
// text. Stops with a Failure at the first step that cannot proceed.
Computation computeHomeLoan(const HomeLoanEntries &entries, const RegionalSettings &settings);
