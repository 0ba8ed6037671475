#pragma once

#include "calc/household/loanschedule.h"
#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Amour;
}
struct RegionalSettings;
struct WindowContext;

// The Home Loan window: four entries, four answers, Calculate, Clear and Close, and
// Schedule..., which lists the payments of the loan last calculated.
class HomeLoanWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit HomeLoanWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~HomeLoanWindow() override;

private:
    void calculate();
    void clear();
    void showLoan(std::optional<LoanTerms> loan);
    void openSchedule();

    std::unique_ptr<Ui::Amour> m_ui;
    const RegionalSettings &m_settings;
    std::optional<LoanTerms> m_loan; // while the answers of a successful Calculate show
};
