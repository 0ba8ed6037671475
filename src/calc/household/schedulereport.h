#pragma once

#include "calc/household/loanschedule.h"

#include <QString>

// The payment schedule as a document for print and PDF (Qt's rich-text subset of HTML):
// the loan, the totals of the whole loan and of each year, the chart, every payment and
// the note on the last payment.
namespace schedulereport
{

// chartImage: the name under which the document holds the chart's picture; empty for none.
QString html(const LoanTerms &terms, const LoanSchedule &schedule, const RegionalSettings &settings,
             const QString &chartImage);

} // namespace schedulereport
