/*
 * Builds the Debt Indicator window and keeps its drawn bar and its accessible bar in step. For
 * each of ten cells, the constructor pairs a coloured segment, ShapeN, which starts hidden, with
 * an empty outline, Shape(N+10), raised over it; it also hides the three level words. Compute
 * passes the two entry texts to computeDebtIndicator and shows each widget named in the result,
 * and clear hides them again. After each of these, describeBar reads the visible segments and
 * words back from the widgets themselves to set the bar's description and level.
 */
#include "calc/household/debtindicatorwindow.h"

#include "calc/household/debtbar.h"
#include "calc/household/debtindicator.h"
#include "extras/entryreading.h"
#include "extras/taperecording.h"
#include "suite/answeraccessibility.h"
#include "suite/windowcontext.h"
#include "ui_debtindicatorwindow.h"

#include <QCoreApplication>
#include <QFrame>

using namespace calcwindow;

namespace
{

// Segments are named Shape1 to Shape10 and outlines Shape11 to Shape20; the count is also the
// bar's accessible maximum.
constexpr int segmentCount = 10;

// Cells 1-4 blue, 5-7 orange, 8-10 red, counted from the bottom.
QColor segmentColour(int cell)
{
    // The colour groups match the level words of the tests: cells 1 to 4 belong to the safe tests,
    // 5 to 7 to the moderate ones and 8 to 10 to the danger ones, so cell 5 is orange.
    if (cell <= 4)
        return {0, 0, 192};
    if (cell <= 7)
        return {255, 128, 0};
    return {255, 0, 0};
}

// A filled rectangle with a thin black border, or only the border.
void makeShape(QFrame *shape, const std::optional<QColor> &fill)
{
    QPalette palette = shape->palette();
    palette.setColor(QPalette::WindowText, Qt::black); // the border of a plain box
    if (fill)
        palette.setColor(QPalette::Window, *fill);
    shape->setPalette(palette);
    // An outline gets no background fill, so the segment beneath it shows through and only the
    // border is drawn over it.
    shape->setAutoFillBackground(fill.has_value());
    shape->setLineWidth(1);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void makeLevelWord(QLabel *word, const QColor &colour)
{
    word->setFont(suiteFont(Weight::Bold, QStringLiteral("MS Sans Serif"), 9.75));
    word->setAutoFillBackground(false);
    QPalette palette = word->palette();
    palette.setColor(QPalette::WindowText, colour);
    word->setPalette(palette);
    // Words start hidden; only a Compute shows them.
    word->hide();
}

} // namespace

DebtIndicatorWindow::DebtIndicatorWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::danger>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(5760, 2595);

    for (QLabel *caption : {m_ui->Label1, m_ui->Label2})
        makeCaption(caption, Weight::Regular);
    makeEntry(m_ui->Text1, m_ui->Label1, debtIndicatorFields);
    makeEntry(m_ui->Text2, m_ui->Label2, debtIndicatorFields);
    makeFrameBox(m_ui->Label6);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command3, m_ui->Command2})
        makeGraphicalButton(button);

    for (int cell = 1; cell <= segmentCount; ++cell) {
        // Segments and outlines are found by object name, so these names must exist in the form.
        auto *segment = findChild<QFrame *>(QStringLiteral("Shape%1").arg(cell));
        auto *outline = findChild<QFrame *>(QStringLiteral("Shape%1").arg(cell + segmentCount));
        makeShape(segment, segmentColour(cell));
        segment->hide();
        makeShape(outline, std::nullopt);
        outline->raise(); // drawn over the segments, so every cell keeps its border
    }
    makeLevelWord(m_ui->Label3, QColor(0, 0, 128));
    makeLevelWord(m_ui->Label4, QColor(255, 128, 0));
    makeLevelWord(m_ui->Label5, QColor(255, 0, 0));
    // The name is set before makeDebtBar, and describeBar gives the bar its first description, "0
    // of 10 segments shown.", with level 0.
    m_ui->debtBar->setAccessibleName(QCoreApplication::translate("danger", "Debt level"));
    debtbar::makeDebtBar(m_ui->debtBar, segmentCount);
    describeBar();

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &DebtIndicatorWindow::compute);
    connect(m_ui->Command3, &QPushButton::clicked, this, &DebtIndicatorWindow::clear);
    connect(m_ui->Command2, &QPushButton::clicked, this, &DebtIndicatorWindow::closeWindow);
}

DebtIndicatorWindow::~DebtIndicatorWindow() = default;

void DebtIndicatorWindow::compute()
{
    TapeCapture capture(this);
    const DebtIndicatorResult result =
        computeDebtIndicator({m_ui->Text1->text(), m_ui->Text2->text()}, m_settings);
    // For a ratio of 12.5, the tests (9, 13) and (12, 16) both hold, so Shape1 to Shape5, Label3
    // and Label4 appear. A failed result names nothing, so what an earlier Compute showed stays.
    for (const QString &name : result.shown) {
        // A name with no matching child is skipped.
        if (QWidget *widget = findChild<QWidget *>(name))
            widget->show();
    }
    // The description is updated before the announcement and the tape capture, so both report the
    // bar as it now stands.
    describeBar();
    answeraccess::announce(this, m_ui->debtBar->accessibleName() + QLatin1Char(' ') +
                                     m_ui->debtBar->accessibleDescription());
    // The bar is the answer: on the tape it is what assistive tools read of it.
    capture.finish(QList<TapeField>{{m_ui->debtBar->objectName(), m_ui->debtBar->accessibleName(),
                                     m_ui->debtBar->accessibleDescription()}},
                   result.failure);
    // The failure is reported after the tape capture has recorded it.
    if (result.failure)
        reportFailure(this, *result.failure);
}

void DebtIndicatorWindow::clear()
{
    m_ui->Text1->clear();
    m_ui->Text2->clear();
    for (QLabel *word : {m_ui->Label3, m_ui->Label4, m_ui->Label5})
        word->hide();
    // Only segments 1 to 10 are hidden; the outlines stay, so the empty bar keeps its cells.
    for (int cell = 1; cell <= segmentCount; ++cell)
        findChild<QWidget *>(QStringLiteral("Shape%1").arg(cell))->hide();
    describeBar();
}

void DebtIndicatorWindow::describeBar()
{
    int shown = 0;
    for (int cell = 1; cell <= segmentCount; ++cell) {
        // isHidden reflects only explicit show and hide calls, so the count is right even while
        // the window itself is not yet visible, as in the constructor.
        if (!findChild<QWidget *>(QStringLiteral("Shape%1").arg(cell))->isHidden())
            ++shown;
    }
    QStringList words;
    for (const QLabel *word : {m_ui->Label3, m_ui->Label4, m_ui->Label5}) {
        if (!word->isHidden())
            words << word->text();
    }
    // With five segments and the first two words visible, this builds "5 of 10 segments shown:
    // Safe Level, Moderate."
    QString description =
        QCoreApplication::translate("danger", "%1 of %2 segments shown").arg(shown).arg(segmentCount);
    if (!words.isEmpty())
        description += QStringLiteral(": ") + words.join(QStringLiteral(", "));
    m_ui->debtBar->setAccessibleDescription(description + QLatin1Char('.'));
    debtbar::setLevel(m_ui->debtBar, shown);
}
