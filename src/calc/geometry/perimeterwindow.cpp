#include "calc/geometry/perimeterwindow.h"

#include "calc/geometry/drawingshapes.h"
#include "calc/geometry/perimeter.h"
#include "suite/windowcontext.h"
#include "ui_perimeterwindow.h"

using namespace calcwindow;

PerimeterWindow::PerimeterWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form20>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(3795, 3165);

    setUpSimpleCalculator(
        {.entries = {{m_ui->Text1, m_ui->Label1}, {m_ui->Text2, m_ui->Label2}},
         .fields = perimeterFields,
         .answers = {{m_ui->Label3, windowTitle()}}, // it has no caption of its own
         .frameBoxes = {m_ui->Label4},
         .compute = m_ui->Command1,
         .clear = m_ui->Command3,
         .close = m_ui->Command2},
        [this] { return computePerimeter(m_ui->Text1->text(), m_ui->Text2->text(), m_settings); });
    makeDrawingLabel(m_ui->Label5);
    makeDrawingLabel(m_ui->Label6);
}

PerimeterWindow::~PerimeterWindow() = default;
