#include "calc/numbers/fractiontodecimalwindow.h"

#include "calc/common/entryreading.h"
#include "calc/numbers/fractiontodecimal.h"
#include "shell/windowcatalog.h"
#include "ui_fractiontodecimalwindow.h"

using namespace calcwindow;

FractionToDecimalWindow::FractionToDecimalWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form11>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4680, 1815);

    // Entries and their captions are in bold Arial, larger than the suite's usual type.
    const QFont arial = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    makeEntry(m_ui->Text1, m_ui->Label1);
    makeEntry(m_ui->Text2, m_ui->Label2);
    for (QLabel *caption : {m_ui->Label1, m_ui->Label2}) {
        makeCaption(caption);
        caption->setFont(arial);
    }
    m_ui->Text1->setFont(arial);
    m_ui->Text2->setFont(arial);
    makeAnswer(m_ui->Label3, Border::None);
    nameAnswer(m_ui->Label3, windowTitle()); // it has no caption of its own
    makeFrameBox(m_ui->Label4);
    for (QPushButton *button : {m_ui->Command2, m_ui->Command3, m_ui->Command1})
        makeGraphicalButton(button);

    setComputeButton(m_ui->Command2);
    connect(m_ui->Command2, &QPushButton::clicked, this, &FractionToDecimalWindow::compute);
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command1, &QPushButton::clicked, this, &FractionToDecimalWindow::closeWindow);
}

FractionToDecimalWindow::~FractionToDecimalWindow() = default;

void FractionToDecimalWindow::compute()
{
    applyComputation(this, computeFractionToDecimal(m_ui->Text1->text(), m_ui->Text2->text(), m_settings));
}
