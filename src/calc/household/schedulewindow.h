#pragma once

#include "calc/household/loanschedule.h"
#include "core/numbers/regionalsettings.h"

#include <QWidget>
#include <memory>

namespace Ui
{
class frmSchedule;
}
class QTextDocument;
class SchedulePaymentsModel;
class ScheduleYearsModel;

// The payment schedule of one loan, computed when the loan is handed in and kept as it
// is: later edits in Home Loan do not change it. The payments in a table, beside them the
// totals of each year and a chart, under them the totals of the whole loan and the note
// on the last payment; CSV, print and PDF of the same data.
class ScheduleWindow : public QWidget
{
    Q_OBJECT

public:
    ScheduleWindow(const RegionalSettings &settings, const LoanTerms &terms, QWidget *parent = nullptr);
    ~ScheduleWindow() override;

    // Shows the schedule of another loan.
    void showLoan(const LoanTerms &terms);
    const LoanSchedule &schedule() const { return m_schedule; }

    // Writes the payments as CSV; empty on success, else why it failed.
    QString exportCsv(const QString &path) const;
    // Writes the schedule as PDF; empty on success, else why it failed.
    QString savePdf(const QString &path) const;

private:
    std::unique_ptr<QTextDocument> document() const;
    void exportCsvWithDialog();
    void printSchedule();
    void savePdfWithDialog();
    void closeWindow();

    std::unique_ptr<Ui::frmSchedule> m_ui;
    const RegionalSettings m_settings;
    LoanTerms m_terms;
    LoanSchedule m_schedule;
    SchedulePaymentsModel *m_payments;
    ScheduleYearsModel *m_years;
};
