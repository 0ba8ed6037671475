#include "calc/conversions/liquidswindow.h"

#include "calc/conversions/conversion.h"
#include "calc/conversions/liquids.h"
#include "calc/conversions/optionpanel.h"
#include "suite/windowcontext.h"
#include "ui_liquidswindow.h"

#include <QButtonGroup>

using namespace calcwindow;

LiquidsWindow::LiquidsWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Liquid>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4230, 3840);

    makeEntry(m_ui->Text1, m_ui->Label1, conversionFields);
    makeCaption(m_ui->Label1);
    makeCaption(m_ui->Label2);
    optionpanel::underline(m_ui->Label2);
    makeAnswer(m_ui->Label3, Border::None);
    nameAnswer(m_ui->Label3, m_ui->Label2);
    makeFrameBox(m_ui->Label4);
    m_options = optionpanel::setUpOptionPanel(this, m_ui->Shape1, 10, suiteFont(Weight::Bold),
                                              [this](int option) { optionChosen(option); });
    makeGraphicalButton(m_ui->Command1);
    makeGraphicalButton(m_ui->Command2);

    connect(m_ui->Command1, &QPushButton::clicked, this, &LiquidsWindow::clear);
    connect(m_ui->Command2, &QPushButton::clicked, this, &LiquidsWindow::closeWindow);
}

LiquidsWindow::~LiquidsWindow() = default;

void LiquidsWindow::optionChosen(int option)
{
    applyComputation(this,
                     convertLiquid(static_cast<LiquidMeasure>(option), m_ui->Text1->text(), m_settings));
}

void LiquidsWindow::clear()
{
    clearEntriesAndAnswers(this);
    unchooseOptions(m_options);
}
