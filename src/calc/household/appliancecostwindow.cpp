#include "calc/household/appliancecostwindow.h"

#include "calc/common/entryreading.h"
#include "calc/household/appliancecost.h"
#include "shell/windowcatalog.h"
#include "ui_appliancecostwindow.h"

using namespace calcwindow;

ApplianceCostWindow::ApplianceCostWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form12>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4785, 3930);

    const QFont arialBold = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    const std::pair<QLineEdit *, QLabel *> fields[] = {{m_ui->Text1, m_ui->Label5},
                                                       {m_ui->Text2, m_ui->Label6},
                                                       {m_ui->Text3, m_ui->Label9},
                                                       {m_ui->Text4, m_ui->Label10}};
    for (const auto &[entry, caption] : fields) {
        makeCaption(caption);
        caption->setFont(arialBold);
        makeEntry(entry, caption);
        entry->setFont(arialBold);
    }
    makeCaption(m_ui->Label7);
    m_ui->Label7->setFont(arialBold);
    makeCaption(m_ui->Label8);
    m_ui->Label8->setFont(suiteFont(Weight::Bold, QStringLiteral("Arial"), 9));
    makeAnswer(m_ui->Label1, Border::None);
    nameAnswer(m_ui->Label1, m_ui->Label7);
    makeFrameBox(m_ui->Label2);
    makeFrameBox(m_ui->Label3);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command3, m_ui->Command2})
        makeGraphicalButton(button);

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &ApplianceCostWindow::compute);
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &ApplianceCostWindow::closeWindow);
}

ApplianceCostWindow::~ApplianceCostWindow() = default;

void ApplianceCostWindow::compute()
{
    const ApplianceCostEntries entries{m_ui->Text1->text(), m_ui->Text2->text(), m_ui->Text3->text(),
                                       m_ui->Text4->text()};
    applyComputation(this, computeApplianceCost(entries, m_settings));
}
