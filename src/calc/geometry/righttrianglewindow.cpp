#include "calc/geometry/righttrianglewindow.h"

#include "calc/geometry/righttriangle.h"
#include "extras/entryreading.h"
#include "suite/windowcontext.h"
#include "ui_righttrianglewindow.h"

using namespace calcwindow;

RightTriangleWindow::RightTriangleWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Trig>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(4710, 3960);

    makeCaption(m_ui->Label6);
    m_ui->Label6->setFont(suiteFont(Weight::Bold, QStringLiteral("MS Sans Serif"), 9.75));
    makeFrameBox(m_ui->Label7);
    // The boxes have no captions: the drawing says what each one is.
    const std::pair<QLineEdit *, const char *> boxes[] = {{m_ui->Text1, "Hypotenuse c"},
                                                          {m_ui->Text2, "Side a"},
                                                          {m_ui->Text3, "Side b"},
                                                          {m_ui->Text4, "Angle A"},
                                                          {m_ui->Text5, "Angle B"}};
    for (const auto &[box, name] : boxes) {
        box->setFont(suiteFont(Weight::Regular));
        box->setAccessibleName(QString::fromLatin1(name));
        setEntryReading(box, readingOf(rightTriangleFields, box->objectName()));
    }
    QPalette white = m_ui->Text4->palette();
    white.setColor(QPalette::Base, QColor(255, 255, 255));
    m_ui->Text4->setPalette(white);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command2, m_ui->Command3})
        makeGraphicalButton(button);

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &RightTriangleWindow::calculate);
    connect(m_ui->Command2, &QPushButton::clicked, this, &RightTriangleWindow::clear);
    connect(m_ui->Command3, &QPushButton::clicked, this, &RightTriangleWindow::closeWindow);
}

RightTriangleWindow::~RightTriangleWindow() = default;

void RightTriangleWindow::calculate()
{
    const RightTriangleBoxes boxes{m_ui->Text1->text(), m_ui->Text2->text(), m_ui->Text3->text(),
                                   m_ui->Text4->text(), m_ui->Text5->text()};
    applyComputation(this, solveRightTriangle(boxes, m_settings));
}

void RightTriangleWindow::clear()
{
    clearEntriesAndAnswers(this);
}
