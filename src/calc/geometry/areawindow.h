#pragma once

#include "calc/geometry/area.h"
#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class Form6;
}
class QLineEdit;
struct RegionalSettings;
struct WindowContext;

// The Area window: one tab per shape, each with its entries, a Compute button, an
// answer box and a picture; one Close button in front of all tabs.
class AreaWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit AreaWindow(const WindowContext &context, QWidget *parent = nullptr);
    ~AreaWindow() override;

private:
    void compute(AreaShape shape, const QLineEdit *first, const QLineEdit *second);

    std::unique_ptr<Ui::Form6> m_ui;
    const RegionalSettings &m_settings;
};
