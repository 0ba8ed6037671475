#include "calc/numbers/numbertobinarywindow.h"

#include "calc/numbers/numbertobinary.h"
#include "extras/answeractions.h"
#include "suite/windowcontext.h"
#include "ui_numbertobinarywindow.h"

using namespace calcwindow;

NumberToBinaryWindow::NumberToBinaryWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::frmBinary>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4710, 2040);
    setWindowColour(QColor(255, 255, 0)); // yellow under the common picture

    // "Number too big!" comes back as the computation's failure, with nothing written,
    // so the answer keeps what it showed.
    setUpSimpleCalculator({.entries = {{m_ui->Text1, m_ui->Label1}},
                           .fields = numberToBinaryFields,
                           .answers = {{m_ui->Label3, m_ui->Label2->text()}},
                           .frameBoxes = {m_ui->Label4},
                           .compute = m_ui->Command1,
                           .clear = m_ui->Command3,
                           .close = m_ui->Command2},
                          [this] { return convertToBinary(m_ui->Text1->text(), m_settings); });
    setAnswerReading(m_ui->Label3, Reading::None); // binary digits, not a decimal value
    makeCaption(m_ui->Label2);
    QFont heading = m_ui->Label2->font();
    heading.setUnderline(true);
    m_ui->Label2->setFont(heading);
}

NumberToBinaryWindow::~NumberToBinaryWindow() = default;
