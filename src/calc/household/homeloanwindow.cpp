#include "calc/household/homeloanwindow.h"

#include "calc/household/homeloan.h"
#include "suite/windowcontext.h"
#include "ui_homeloanwindow.h"

using namespace calcwindow;

HomeLoanWindow::HomeLoanWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Amour>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(6195, 3480);

    makeEntry(m_ui->txtMonth, m_ui->Label1, homeLoanFields);
    makeEntry(m_ui->txtYear, m_ui->Label2, homeLoanFields);
    makeEntry(m_ui->txtInterest, m_ui->Label3, homeLoanFields);
    makeEntry(m_ui->txtPrinciple, m_ui->Label4, homeLoanFields);
    for (QLabel *caption : {m_ui->Label1, m_ui->Label2, m_ui->Label3, m_ui->Label4, m_ui->Label5,
                            m_ui->Label6, m_ui->Label7, m_ui->Label8})
        makeCaption(caption);
    const std::pair<QLabel *, QLabel *> answers[] = {{m_ui->lblNumPay2, m_ui->Label5},
                                                     {m_ui->lblMonthlyPay, m_ui->Label6},
                                                     {m_ui->lblTotalInterest, m_ui->Label7},
                                                     {m_ui->lblTotalDue, m_ui->Label8}};
    for (const auto &[answer, caption] : answers) {
        makeAnswer(answer, Border::Single, Weight::Regular);
        nameAnswer(answer, caption);
    }
    makeFrameBox(m_ui->Label9);
    for (QPushButton *button : {m_ui->cmdCalculate, m_ui->cmdClear, m_ui->cmdExit})
        makeGraphicalButton(button);

    connect(m_ui->cmdCalculate, &QPushButton::clicked, this, &HomeLoanWindow::calculate);
    connect(m_ui->cmdClear, &QPushButton::clicked, this, &HomeLoanWindow::clear);
    connect(m_ui->cmdExit, &QPushButton::clicked, this, &HomeLoanWindow::closeWindow);
}

HomeLoanWindow::~HomeLoanWindow() = default;

void HomeLoanWindow::calculate()
{
    const HomeLoanEntries entries{m_ui->txtMonth->text(), m_ui->txtYear->text(), m_ui->txtInterest->text(),
                                  m_ui->txtPrinciple->text()};
    applyComputation(this, computeHomeLoan(entries, m_settings));
}

void HomeLoanWindow::clear()
{
    // The default texts are not restored; they come back only with a new window.
    clearEntriesAndAnswers(this);
    m_ui->txtPrinciple->setFocus(Qt::OtherFocusReason);
}
