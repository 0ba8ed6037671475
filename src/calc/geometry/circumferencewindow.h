#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form19;
}
struct RegionalSettings;
struct WindowContext;

// The circumference of a circle from its radius, under a drawing of it.
class CircumferenceWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit CircumferenceWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~CircumferenceWindow() override;

private:
    std::unique_ptr<Ui::Form19> m_ui;
    const RegionalSettings &m_settings;
};
