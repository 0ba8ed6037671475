#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Amour;
}
struct RegionalSettings;
struct WindowContext;

// The Home Loan window: four entries, four answers, Calculate, Clear and Close.
class HomeLoanWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit HomeLoanWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~HomeLoanWindow() override;

private:
    void calculate();
    void clear();

    std::unique_ptr<Ui::Amour> m_ui;
    const RegionalSettings &m_settings;
};
