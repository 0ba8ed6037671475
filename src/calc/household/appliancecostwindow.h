#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form12;
}
struct RegionalSettings;
struct WindowContext;

// The Appliance Cost window ("What an Appliance Will Cost You"): price, wattage,
// charge per kilowatt-hour and hours a month in, cost per month out.
class ApplianceCostWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit ApplianceCostWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~ApplianceCostWindow() override;

private:
    std::unique_ptr<Ui::Form12> m_ui;
    const RegionalSettings &m_settings;
};
