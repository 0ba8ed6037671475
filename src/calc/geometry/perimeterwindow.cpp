#include "calc/geometry/perimeterwindow.h"

#include "calc/common/entryreading.h"
#include "calc/geometry/drawingshapes.h"
#include "calc/geometry/perimeter.h"
#include "shell/windowcatalog.h"
#include "ui_perimeterwindow.h"

using namespace calcwindow;

PerimeterWindow::PerimeterWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form20>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(3795, 3165);

    makeEntry(m_ui->Text1, m_ui->Label1);
    makeEntry(m_ui->Text2, m_ui->Label2);
    makeCaption(m_ui->Label1);
    makeCaption(m_ui->Label2);
    makeAnswer(m_ui->Label3, Border::None);
    nameAnswer(m_ui->Label3, windowTitle()); // it has no caption of its own
    makeFrameBox(m_ui->Label4);
    makeDrawingLabel(m_ui->Label5);
    makeDrawingLabel(m_ui->Label6);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command3, m_ui->Command2})
        makeGraphicalButton(button);

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &PerimeterWindow::compute);
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &PerimeterWindow::closeWindow);
}

PerimeterWindow::~PerimeterWindow() = default;

void PerimeterWindow::compute()
{
    applyComputation(this, computePerimeter(m_ui->Text1->text(), m_ui->Text2->text(), m_settings));
}
