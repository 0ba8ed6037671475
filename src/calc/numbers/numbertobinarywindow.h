#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class frmBinary;
}
struct RegionalSettings;
struct WindowContext;

// The Number to Binary window: a number from 0 to 255 in, its eight binary digits out.
class NumberToBinaryWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit NumberToBinaryWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~NumberToBinaryWindow() override;

private:
    std::unique_ptr<Ui::frmBinary> m_ui;
    const RegionalSettings &m_settings;
};
