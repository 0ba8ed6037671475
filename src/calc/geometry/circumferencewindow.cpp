#include "calc/geometry/circumferencewindow.h"

#include "calc/geometry/drawingshapes.h"
#include "calc/geometry/perimeter.h"
#include "suite/windowcontext.h"
#include "ui_circumferencewindow.h"

using namespace calcwindow;

CircumferenceWindow::CircumferenceWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form19>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(3720, 3120);
    setWindowColour(QColor(192, 192, 192)); // light grey around the common picture

    setUpSimpleCalculator({.entries = {{m_ui->Text1, m_ui->Label1}},
                           .fields = circumferenceFields,
                           .answers = {{m_ui->Label2, windowTitle()}}, // it has no caption of its own
                           .frameBoxes = {m_ui->Label3},
                           .compute = m_ui->Command1,
                           .clear = m_ui->Command3,
                           .close = m_ui->Command2},
                          [this] { return computeCircumference(m_ui->Text1->text(), m_settings); });
    makeDrawingLabel(m_ui->Label4);
}

CircumferenceWindow::~CircumferenceWindow() = default;
