#include "calc/household/salestaxwindow.h"

#include "calc/common/entryreading.h"
#include "calc/household/salestax.h"
#include "shell/windowcatalog.h"
#include "ui_salestaxwindow.h"

using namespace calcwindow;

SalesTaxWindow::SalesTaxWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form1>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4995, 2775);
    setWindowColour(QColor(0, 128, 128));

    const QFont captionFont = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    QFont underlined = captionFont;
    underlined.setUnderline(true);
    for (QLabel *caption : {m_ui->Label1, m_ui->Label2, m_ui->Label3, m_ui->Label4}) {
        makeCaption(caption);
        caption->setFont(caption == m_ui->Label3 || caption == m_ui->Label4 ? underlined : captionFont);
    }
    makeEntry(m_ui->Text1, m_ui->Label1);
    makeEntry(m_ui->Text2, m_ui->Label2);
    makeAnswer(m_ui->Label5, Border::None);
    makeAnswer(m_ui->Label6, Border::None);
    nameAnswer(m_ui->Label5, m_ui->Label3);
    nameAnswer(m_ui->Label6, m_ui->Label4);
    makeFrameBox(m_ui->Label7);
    makeFrameBox(m_ui->Label8);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command3, m_ui->Command2})
        makeGraphicalButton(button);

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &SalesTaxWindow::compute);
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &SalesTaxWindow::closeWindow);
}

SalesTaxWindow::~SalesTaxWindow() = default;

void SalesTaxWindow::compute()
{
    applyComputation(this, computeSalesTax({m_ui->Text1->text(), m_ui->Text2->text()}, m_settings));
}
