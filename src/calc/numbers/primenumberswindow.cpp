#include "calc/numbers/primenumberswindow.h"

#include "calc/numbers/primetest.h"
#include "extras/entryreading.h"
#include "suite/windowcontext.h"
#include "ui_primenumberswindow.h"

using namespace calcwindow;

PrimeNumbersWindow::PrimeNumbersWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::frmPrime>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4020, 1785);

    makeEntry(m_ui->Text1, m_ui->Label1, primeTestFields);
    makeCaption(m_ui->Label1);
    makeAnswer(m_ui->Label2, Border::None);
    nameAnswer(m_ui->Label2, windowTitle()); // it has no caption of its own
    m_ui->Label2->setFont(suiteFont(Weight::Bold, QStringLiteral("MS Sans Serif"), 9.75));
    makeFrameBox(m_ui->Label3);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command2, m_ui->Command3})
        makeGraphicalButton(button);

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &PrimeNumbersWindow::calculate);
    connect(m_ui->Command2, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command3, &QPushButton::clicked, this, &PrimeNumbersWindow::closeWindow);
}

PrimeNumbersWindow::~PrimeNumbersWindow() = default;

void PrimeNumbersWindow::calculate()
{
    applyComputation(this, testPrime(m_ui->Text1->text(), m_settings));
}
