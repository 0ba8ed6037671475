#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form11;
}
struct RegionalSettings;
struct WindowContext;

// The Fraction to Decimal window: numerator and denominator in, the quotient out.
class FractionToDecimalWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit FractionToDecimalWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~FractionToDecimalWindow() override;

private:
    std::unique_ptr<Ui::Form11> m_ui;
    const RegionalSettings &m_settings;
};
