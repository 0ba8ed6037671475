#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Trig;
}
struct RegionalSettings;
struct WindowContext;

// The right triangle window: a drawing of the triangle with a box at each side and
// acute corner; Calculate fills in the empty boxes from any two known ones.
class RightTriangleWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit RightTriangleWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~RightTriangleWindow() override;

private:
    void calculate();
    void clear();

    std::unique_ptr<Ui::Trig> m_ui;
    const RegionalSettings &m_settings;
};
