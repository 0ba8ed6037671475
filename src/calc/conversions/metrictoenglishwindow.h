#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form31;
}
class QButtonGroup;
struct RegionalSettings;
struct WindowContext;

// The Metric to English window: a number, fifteen conversion options on a grey panel, Clear
// and Close.
class MetricToEnglishWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit MetricToEnglishWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~MetricToEnglishWindow() override;

private:
    void optionChosen(int option);
    void clear();

    std::unique_ptr<Ui::Form31> m_ui;
    const RegionalSettings &m_settings;
    QButtonGroup *m_options = nullptr;
};
