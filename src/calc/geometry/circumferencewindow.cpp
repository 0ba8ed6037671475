#include "calc/geometry/circumferencewindow.h"

#include "calc/common/entryreading.h"
#include "calc/geometry/drawingshapes.h"
#include "calc/geometry/perimeter.h"
#include "shell/windowcatalog.h"
#include "ui_circumferencewindow.h"

using namespace calcwindow;

CircumferenceWindow::CircumferenceWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form19>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(3720, 3120);
    setWindowColour(QColor(192, 192, 192)); // light grey around the common picture

    makeEntry(m_ui->Text1, m_ui->Label1);
    makeCaption(m_ui->Label1);
    makeAnswer(m_ui->Label2, Border::None);
    nameAnswer(m_ui->Label2, windowTitle()); // it has no caption of its own
    makeFrameBox(m_ui->Label3);
    makeDrawingLabel(m_ui->Label4);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command3, m_ui->Command2})
        makeGraphicalButton(button);

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &CircumferenceWindow::compute);
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &CircumferenceWindow::closeWindow);
}

CircumferenceWindow::~CircumferenceWindow() = default;

void CircumferenceWindow::compute()
{
    applyComputation(this, computeCircumference(m_ui->Text1->text(), m_settings));
}
