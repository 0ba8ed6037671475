#include "calc/geometry/areawindow.h"

#include "extras/answeractions.h"
#include "extras/entryreading.h"
#include "suite/neutralframe.h"
#include "suite/windowcontext.h"
#include "ui_areawindow.h"

#include <QCoreApplication>

using namespace calcwindow;

namespace
{

const QColor navy{0, 0, 128};
const QColor lightGrey{192, 192, 192};

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A field caption here is a locked, borderless grey text box in bold 9.75-point Arial:
// its text can be selected but not changed, and Tab passes it by. Being a text box, it
// is read by screen readers as one, so it is named by its caption like any other.
void makeCaptionBox(QLineEdit *caption)
{
    caption->setReadOnly(true);
    caption->setAccessibleName(caption->text());
    caption->setFrame(false);
    caption->setFocusPolicy(Qt::ClickFocus);
    caption->setFont(suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75));
    setColour(caption, QPalette::Base, lightGrey);
}

// An answer is a locked text box: selectable and copyable, not editable, not a drop target.
void makeAnswerBox(QLineEdit *answer)
{
    answer->setReadOnly(true);
    answer->setAcceptDrops(false);
    answer->setFont(suiteFont(Weight::Regular));
    useNeutralFrame(answer);
    answer->setAccessibleName(QCoreApplication::translate("Form6", "Area"));
    offerAnswerActions(answer);
}

void makeAreaEntry(QLineEdit *entry, const QLineEdit *caption)
{
    entry->setFont(suiteFont(Weight::Regular));
    useNeutralFrame(entry);
    entry->setAccessibleName(caption->text());
    setEntryReading(entry, readingOf(areaFields, entry->objectName()));
}

} // namespace

AreaWindow::AreaWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form6>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(6195, 3930);
    useBackgroundColour(navy);
    // The tab control and its pages take the grey of the captions and pictures on them.
    setColour(m_ui->SSTab1, QPalette::Window, lightGrey);
    setColour(m_ui->SSTab1, QPalette::Button, lightGrey);
    m_ui->SSTab1->setFont(suiteFont(Weight::Regular));
    m_ui->Command7->setFont(suiteFont(Weight::Regular));
    m_ui->Command7->raise(); // in front of the tab control, on every tab

    const std::pair<QLineEdit *, QLineEdit *> entries[] = {
        {m_ui->Text1, m_ui->Text7},   {m_ui->Text2, m_ui->Text8},   {m_ui->Text4, m_ui->Text9},
        {m_ui->Text5, m_ui->Text10},  {m_ui->Text19, m_ui->Text22}, {m_ui->Text21, m_ui->Text25},
        {m_ui->Text23, m_ui->Text26}, {m_ui->Text11, m_ui->Text12}, {m_ui->Text14, m_ui->Text17},
        {m_ui->Text15, m_ui->Text18}};
    for (const auto &[entry, caption] : entries) {
        makeCaptionBox(caption);
        makeAreaEntry(entry, caption);
    }
    for (QLineEdit *answer :
         {m_ui->Text3, m_ui->Text6, m_ui->Text20, m_ui->Text24, m_ui->Text13, m_ui->Text16})
        makeAnswerBox(answer);

    const struct {
        QPushButton *button;
        AreaShape shape;
        const QLineEdit *first;
        const QLineEdit *second;
    } tabs[] = {
        {m_ui->Command1, AreaShape::Rectangle, m_ui->Text1, m_ui->Text2},
        {m_ui->Command2, AreaShape::Triangle, m_ui->Text4, m_ui->Text5},
        {m_ui->Command5, AreaShape::Circle, m_ui->Text19, nullptr},
        {m_ui->Command6, AreaShape::Cone, m_ui->Text21, m_ui->Text23},
        {m_ui->Command3, AreaShape::Sphere, m_ui->Text11, nullptr},
        {m_ui->Command4, AreaShape::Cylinder, m_ui->Text14, m_ui->Text15},
    };
    for (const auto &tab : tabs) {
        tab.button->setFont(suiteFont(Weight::Regular));
        setComputeButton(tab.button);
        connect(tab.button, &QPushButton::clicked, this,
                [this, tab] { compute(tab.shape, tab.first, tab.second); });
    }
    connect(m_ui->Command7, &QPushButton::clicked, this, &AreaWindow::closeWindow);
}

AreaWindow::~AreaWindow() = default;

void AreaWindow::compute(AreaShape shape, const QLineEdit *first, const QLineEdit *second)
{
    const AreaEntries entries{first->text(), second ? second->text() : QString()};
    applyComputation(this, computeArea(shape, entries, m_settings));
}
