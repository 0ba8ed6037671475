#include "calc/conversions/volumebyweightwindow.h"

#include "calc/conversions/optionpanel.h"
#include "calc/conversions/volumebyweight.h"
#include "suite/windowcontext.h"
#include "ui_volumebyweightwindow.h"

#include <QButtonGroup>

using namespace calcwindow;

VolumeByWeightWindow::VolumeByWeightWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form9>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(5385, 2985);

    const QFont captionFont = suiteFont(Weight::Bold, QStringLiteral("Arial"));
    makeEntry(m_ui->Text1, m_ui->Label1, volumeByWeightFields);
    m_ui->Text1->setFont(suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75));
    for (QLabel *caption : {m_ui->Label1, m_ui->Label2, m_ui->Label3}) {
        makeCaption(caption);
        caption->setFont(captionFont);
    }
    optionpanel::underline(m_ui->Label2);
    optionpanel::underline(m_ui->Label3);
    makeAnswer(m_ui->Label4, Border::None);
    makeAnswer(m_ui->Label5, Border::None);
    nameAnswer(m_ui->Label4, m_ui->Label2);
    nameAnswer(m_ui->Label5, m_ui->Label3);
    makeFrameBox(m_ui->Label6);
    m_options = optionpanel::setUpOptionPanel(this, m_ui->Shape1, 11, suiteFont(Weight::Bold),
                                              [this](int option) { optionChosen(option); });
    makeGraphicalButton(m_ui->Command2);
    makeGraphicalButton(m_ui->Command1);

    connect(m_ui->Command2, &QPushButton::clicked, this, &VolumeByWeightWindow::clear);
    connect(m_ui->Command1, &QPushButton::clicked, this, &VolumeByWeightWindow::closeWindow);
}

VolumeByWeightWindow::~VolumeByWeightWindow() = default;

void VolumeByWeightWindow::optionChosen(int option)
{
    applyComputation(this,
                     computeVolumeByWeight(static_cast<Material>(option), m_ui->Text1->text(), m_settings));
}

void VolumeByWeightWindow::clear()
{
    clearEntriesAndAnswers(this);
    unchooseOptions(m_options);
}
