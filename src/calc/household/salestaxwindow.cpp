/*
 * Builds the Sales Tax window from its designer form and hands the shared calculator setup the
 * entry, answer and button widgets. It passes a callback that runs computeSalesTax on both entry
 * texts with the window's regional settings. The answer captions are passed as texts read from
 * Label3 and Label4 before those labels are restyled below.
 */
#include "calc/household/salestaxwindow.h"

#include "calc/household/salestax.h"
#include "suite/windowcontext.h"
#include "ui_salestaxwindow.h"

using namespace calcwindow;

SalesTaxWindow::SalesTaxWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form1>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4995, 2775);
    setWindowColour(QColor(0, 128, 128));

    setUpSimpleCalculator(
        {.entries = {{m_ui->Text1, m_ui->Label1}, {m_ui->Text2, m_ui->Label2}},
         .fields = salesTaxFields,
         .answers = {{m_ui->Label5, m_ui->Label3->text()}, {m_ui->Label6, m_ui->Label4->text()}},
         .frameBoxes = {m_ui->Label7, m_ui->Label8},
         .compute = m_ui->Command1,
         .clear = m_ui->Command3,
         .close = m_ui->Command2},
        [this] {
            // The texts are read at each call, so every calculation sees the current entries, in
            // the price-then-rate order of SalesTaxEntries.
            return computeSalesTax({m_ui->Text1->text(), m_ui->Text2->text()}, m_settings);
        });

    // Captions in bold Arial, those of the answers underlined.
    const QFont captionFont = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    QFont underlined = captionFont;
    underlined.setUnderline(true);
    for (QLabel *caption : {m_ui->Label1, m_ui->Label2})
        caption->setFont(captionFont);
    for (QLabel *caption : {m_ui->Label3, m_ui->Label4}) {
        makeCaption(caption);
        caption->setFont(underlined);
    }
}

SalesTaxWindow::~SalesTaxWindow() = default;
