#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Liquid;
}
class QButtonGroup;
struct RegionalSettings;
struct WindowContext;

// The Liquids window: a number, ten options between cups, pints, quarts and gallons, Clear
// and Close.
class LiquidsWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit LiquidsWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~LiquidsWindow() override;

private:
    void optionChosen(int option);
    void clear();

    std::unique_ptr<Ui::Liquid> m_ui;
    const RegionalSettings &m_settings;
    QButtonGroup *m_options = nullptr;
};
