#include "calc/conversions/metrictoenglishwindow.h"

#include "calc/conversions/conversion.h"
#include "calc/conversions/metrictoenglish.h"
#include "calc/conversions/optionpanel.h"
#include "extras/answeractions.h"
#include "suite/windowcontext.h"
#include "ui_metrictoenglishwindow.h"

#include <QButtonGroup>

using namespace calcwindow;

MetricToEnglishWindow::MetricToEnglishWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form31>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(5175, 4665);

    // The window's own type, for the entry, the answer, the options and "Enter Number".
    const QFont windowFont = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    makeEntry(m_ui->Text1, m_ui->Label1, conversionFields);
    m_ui->Text1->setFont(windowFont);
    makeCaption(m_ui->Label1);
    m_ui->Label1->setFont(windowFont);
    makeCaption(m_ui->Label4);
    optionpanel::underline(m_ui->Label4);
    makeAnswer(m_ui->Label2, Border::None);
    nameAnswer(m_ui->Label2, m_ui->Label4);
    m_ui->Label2->setFont(windowFont);
    makeFrameBox(m_ui->Label5);
    m_options = optionpanel::setUpOptionPanel(this, m_ui->Shape1, 15, windowFont,
                                              [this](int option) { optionChosen(option); });
    makeGraphicalButton(m_ui->Command2);
    makeGraphicalButton(m_ui->Command1);

    connect(m_ui->Command2, &QPushButton::clicked, this, &MetricToEnglishWindow::clear);
    connect(m_ui->Command1, &QPushButton::clicked, this, &MetricToEnglishWindow::closeWindow);
}

MetricToEnglishWindow::~MetricToEnglishWindow() = default;

void MetricToEnglishWindow::optionChosen(int option)
{
    const auto conversion = static_cast<MetricToEnglish>(option);
    setAnswerUnit(m_ui->Label2, answerLengthUnit(conversion));
    applyComputation(this, convertMetricToEnglish(conversion, m_ui->Text1->text(), m_settings));
}

void MetricToEnglishWindow::clear()
{
    clearEntriesAndAnswers(this);
    unchooseOptions(m_options);
}
