#include "calc/conversions/cubicconversionswindow.h"

#include "calc/conversions/conversion.h"
#include "calc/conversions/cubicmeasure.h"
#include "calc/conversions/optionpanel.h"
#include "suite/windowcontext.h"
#include "ui_cubicconversionswindow.h"

#include <QButtonGroup>

using namespace calcwindow;

CubicConversionsWindow::CubicConversionsWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form13>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(5430, 2640);
    setWindowColour(optionpanel::panelGrey); // around the common picture

    makeEntry(m_ui->Text1, m_ui->Label1, conversionFields);
    m_ui->Text1->setFont(suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75));
    makeCaption(m_ui->Label1);
    m_ui->Label1->setFont(suiteFont(Weight::Bold, QStringLiteral("Arial")));
    makeAnswer(m_ui->Label2, Border::None);
    nameAnswer(m_ui->Label2, windowTitle()); // it has no caption of its own
    m_ui->Label2->setFont(suiteFont(Weight::Bold, QStringLiteral("MS Sans Serif"), 9.75));
    makeFrameBox(m_ui->Label3);
    m_options = optionpanel::setUpOptionPanel(this, m_ui->Shape1, 4, suiteFont(Weight::Bold),
                                              [this](int option) { optionChosen(option); });
    // Plain buttons here, without the common button picture.
    m_ui->Command2->setFont(suiteFont(Weight::Bold));
    m_ui->Command1->setFont(suiteFont(Weight::Bold));

    connect(m_ui->Command2, &QPushButton::clicked, this, &CubicConversionsWindow::clear);
    connect(m_ui->Command1, &QPushButton::clicked, this, &CubicConversionsWindow::closeWindow);
}

CubicConversionsWindow::~CubicConversionsWindow() = default;

void CubicConversionsWindow::optionChosen(int option)
{
    applyComputation(this, convertCubic(static_cast<CubicMeasure>(option), m_ui->Text1->text(), m_settings));
}

void CubicConversionsWindow::clear()
{
    clearEntriesAndAnswers(this);
    unchooseOptions(m_options);
}
