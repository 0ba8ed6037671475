#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form9;
}
class QButtonGroup;
struct RegionalSettings;
struct WindowContext;

// The Volume by Weight window: a weight in pounds, eleven materials to choose, the volume in
// cubic feet and cubic inches, Clear and Close.
class VolumeByWeightWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit VolumeByWeightWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~VolumeByWeightWindow() override;

private:
    void optionChosen(int option);
    void clear();

    std::unique_ptr<Ui::Form9> m_ui;
    const RegionalSettings &m_settings;
    QButtonGroup *m_options = nullptr;
};
