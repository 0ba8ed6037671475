#pragma once

#include "calc/common/calculatorwindow.h"

#include <memory>

namespace Ui
{
class frmPrime;
}

// The Prime Numbers window: a whole number in, "prime" or "not prime" out.
class PrimeNumbersWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit PrimeNumbersWindow(QWidget *parent = nullptr);
    ~PrimeNumbersWindow() override;

private:
    void calculate();

    std::unique_ptr<Ui::frmPrime> m_ui;
};
