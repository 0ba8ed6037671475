#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class danger;
}
struct RegionalSettings;
struct WindowContext;

// The Debt Indicator window: payments and income in; a bar of ten segments that
// fills from the bottom and three level words out. Compute only ever shows segments
// and words, so what it shows adds up until Clear hides them again.
class DebtIndicatorWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit DebtIndicatorWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~DebtIndicatorWindow() override;

private:
    void compute();
    void clear();
    // The bar's accessible description: the shown segments and words in words, since
    // colour is not the only signal.
    void describeBar();

    std::unique_ptr<Ui::danger> m_ui;
    const RegionalSettings &m_settings;
};
