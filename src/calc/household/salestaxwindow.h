#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form1;
}
struct RegionalSettings;
struct WindowContext;

// The Sales Tax window: price and rate in, total tax and total cost out.
class SalesTaxWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit SalesTaxWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~SalesTaxWindow() override;

private:
    std::unique_ptr<Ui::Form1> m_ui;
    const RegionalSettings &m_settings;
};
