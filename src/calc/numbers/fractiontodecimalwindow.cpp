#include "calc/numbers/fractiontodecimalwindow.h"

#include "calc/numbers/fractiontodecimal.h"
#include "suite/windowcontext.h"
#include "ui_fractiontodecimalwindow.h"

using namespace calcwindow;

FractionToDecimalWindow::FractionToDecimalWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form11>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4680, 1815);

    setUpSimpleCalculator(
        {.entries = {{m_ui->Text1, m_ui->Label1}, {m_ui->Text2, m_ui->Label2}},
         .fields = fractionToDecimalFields,
         .answers = {{m_ui->Label3, windowTitle()}}, // it has no caption of its own
         .frameBoxes = {m_ui->Label4},
         .compute = m_ui->Command2,
         .clear = m_ui->Command3,
         .close = m_ui->Command1},
        [this] { return computeFractionToDecimal(m_ui->Text1->text(), m_ui->Text2->text(), m_settings); });

    // Entries and their captions are in bold Arial, larger than the suite's usual type.
    const QFont arial = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    for (QWidget *widget : {static_cast<QWidget *>(m_ui->Label1), static_cast<QWidget *>(m_ui->Label2),
                            static_cast<QWidget *>(m_ui->Text1), static_cast<QWidget *>(m_ui->Text2)})
        widget->setFont(arial);
}

FractionToDecimalWindow::~FractionToDecimalWindow() = default;
