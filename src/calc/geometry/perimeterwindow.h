#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form20;
}
struct RegionalSettings;
struct WindowContext;

// The perimeter of a rectangle from its length and width, under a drawing of it.
class PerimeterWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit PerimeterWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~PerimeterWindow() override;

private:
    std::unique_ptr<Ui::Form20> m_ui;
    const RegionalSettings &m_settings;
};
