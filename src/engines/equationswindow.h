#pragma once

#include "suite/calculatorwindow.h"

#include <memory>

namespace Ui
{
class frmEvalTest;
}

// The Equations window: the expression typed into Text1 goes to the evaluator and
// the text that comes back is shown in Label3 as it is.
class EquationsWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit EquationsWindow(QWidget *parent = nullptr);
    ~EquationsWindow() override;

private:
    void calculate();
    void clear();

    std::unique_ptr<Ui::frmEvalTest> ui;
};
