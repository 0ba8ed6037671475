#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form13;
}
class QButtonGroup;
struct RegionalSettings;
struct WindowContext;

// The Cubic Conversions window: a volume, four options between cubic inches, feet and yards,
// and plain Clear and Close buttons on the grey panel.
class CubicConversionsWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit CubicConversionsWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~CubicConversionsWindow() override;

private:
    void optionChosen(int option);
    void clear();

    std::unique_ptr<Ui::Form13> m_ui;
    const RegionalSettings &m_settings;
    QButtonGroup *m_options = nullptr;
};
