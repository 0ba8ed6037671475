#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class frmPrime;
}
struct RegionalSettings;
struct WindowContext;

// The Prime Numbers window: a whole number in, "prime" or "not prime" out.
class PrimeNumbersWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit PrimeNumbersWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~PrimeNumbersWindow() override;

private:
    void calculate();

    std::unique_ptr<Ui::frmPrime> m_ui;
    const RegionalSettings &m_settings;
};
