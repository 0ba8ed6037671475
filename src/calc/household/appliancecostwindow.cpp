/*
 * Builds the Appliance Cost window: it sets up the generated form, hands its four entries with
 * their captions, the answer label and the three buttons to setUpSimpleCalculator, and gives it a
 * callback that passes the entry texts to computeApplianceCost with the context's regional
 * settings. The fonts are set afterwards.
 */
#include "calc/household/appliancecostwindow.h"

#include "calc/household/appliancecost.h"
#include "suite/windowcontext.h"
#include "ui_appliancecostwindow.h"

using namespace calcwindow;

// m_settings is a reference into the context, so the context's settings must outlive this window.
ApplianceCostWindow::ApplianceCostWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form12>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4785, 3930);

    const std::pair<QLineEdit *, QLabel *> entries[] = {{m_ui->Text1, m_ui->Label5},
                                                        {m_ui->Text2, m_ui->Label6},
                                                        {m_ui->Text3, m_ui->Label9},
                                                        {m_ui->Text4, m_ui->Label10}};
    setUpSimpleCalculator({.entries = {std::begin(entries), std::end(entries)},
                           .fields = applianceCostFields,
                           .answers = {{m_ui->Label1, m_ui->Label7->text()}},
                           .frameBoxes = {m_ui->Label2, m_ui->Label3},
                           .compute = m_ui->Command1,
                           .clear = m_ui->Command3,
                           .close = m_ui->Command2},
                          [this] {
                              // The texts fill ApplianceCostEntries in its field order (price,
                              // watts, charge, hours), so reordering that struct would silently
                              // swap entries.
                              return computeApplianceCost({m_ui->Text1->text(), m_ui->Text2->text(),
                                                           m_ui->Text3->text(), m_ui->Text4->text()},
                                                          m_settings);
                          });

    // Entries and captions in bold Arial, the note under the answer a little smaller.
    const QFont arialBold = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    // The same entry-caption pairs that fed the calculator get the bold font here.
    for (const auto &[entry, caption] : entries) {
        caption->setFont(arialBold);
        entry->setFont(arialBold);
    }
    makeCaption(m_ui->Label7);
    m_ui->Label7->setFont(arialBold);
    makeCaption(m_ui->Label8);
    m_ui->Label8->setFont(suiteFont(Weight::Bold, QStringLiteral("Arial"), 9));
}

// Defaulted here, where Ui::Form12 is complete, because the unique_ptr must see the full type to
// delete it.
ApplianceCostWindow::~ApplianceCostWindow() = default;
