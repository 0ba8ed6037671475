#pragma once

#include "calc/common/computation.h"
#include "calc/common/regionalsettings.h"

#include <QString>

// The Home Loan window's entry texts as the user left them.
struct HomeLoanEntries {
    QString paymentsPerYear; // txtMonth
    QString years;           // txtYear
    QString interest;        // txtInterest, annual rate in percent
    QString principal;       // txtPrinciple
};

// Level payment of an amortised loan. Writes, in order: lblNumPay2 (plain text),
// lblMonthlyPay and lblTotalDue (plain text), lblTotalInterest (plain text), then
// lblTotalInterest, lblTotalDue, lblMonthlyPay and txtPrinciple again in currency
// text. Stops with a Failure at the first step that cannot proceed.
Computation computeHomeLoan(const HomeLoanEntries &entries, const RegionalSettings &settings);
