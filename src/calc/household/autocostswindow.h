#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form5;
}
class FrameCommands;
struct RegionalSettings;
struct WindowContext;

// The Auto Costs window ("Cost of Driving Your Car"): seven entries, three answers,
// and a "(Help)" link that opens the Years Owned Help dialog.
class AutoCostsWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit AutoCostsWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~AutoCostsWindow() override;

protected:
    // Turns a press and release of the left button on the "(Help)" link into a click.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void compute();
    void showYearsOwnedHelp();

    std::unique_ptr<Ui::Form5> m_ui;
    const RegionalSettings &m_settings;
    FrameCommands &m_frame;
    bool m_helpPressed = false;
};
