#include "calc/numbers/numbertobinarywindow.h"

#include "calc/common/answeractions.h"
#include "calc/common/entryreading.h"
#include "calc/numbers/numbertobinary.h"
#include "shell/windowcatalog.h"
#include "ui_numbertobinarywindow.h"

using namespace calcwindow;

NumberToBinaryWindow::NumberToBinaryWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::frmBinary>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4710, 2040);
    setWindowColour(QColor(255, 255, 0)); // yellow under the common picture

    makeEntry(m_ui->Text1, m_ui->Label1, Reading::Strict);
    makeCaption(m_ui->Label1);
    makeCaption(m_ui->Label2);
    QFont heading = m_ui->Label2->font();
    heading.setUnderline(true);
    m_ui->Label2->setFont(heading);
    makeAnswer(m_ui->Label3, Border::None);
    nameAnswer(m_ui->Label3, m_ui->Label2);
    setAnswerReading(m_ui->Label3, Reading::None); // binary digits, not a decimal value
    makeFrameBox(m_ui->Label4);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command3, m_ui->Command2})
        makeGraphicalButton(button);

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &NumberToBinaryWindow::convert);
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &NumberToBinaryWindow::closeWindow);
}

NumberToBinaryWindow::~NumberToBinaryWindow() = default;

void NumberToBinaryWindow::convert()
{
    // "Number too big!" comes back as the computation's failure, with nothing written,
    // so the answer keeps what it showed.
    applyComputation(this, convertToBinary(m_ui->Text1->text(), m_settings));
}
