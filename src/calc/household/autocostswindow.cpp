/*
 * Builds the Auto Costs window and wires its controls. The constructor styles seven entries with
 * their captions, three answer labels with underlined captions, two frame boxes, three buttons and
 * a "(Help)" link. Compute gathers the seven entry texts in field order, passes them with the
 * regional settings to computeAutoCosts, and lets applyComputation carry the resulting writes or
 * failure back to the window. Both the help link and F1 open the Years Owned Help dialog through
 * the frame.
 */
#include "calc/household/autocostswindow.h"

#include "calc/household/autocosts.h"
#include "extras/entryreading.h"
#include "suite/framecommands.h"
#include "suite/windowcontext.h"
#include "ui_autocostswindow.h"

#include <QCoreApplication>
#include <QShortcut>

using namespace calcwindow;

AutoCostsWindow::AutoCostsWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Form5>()), m_settings(context.settings),
      m_frame(context.frame)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(6120, 4920);
    setWindowColour(QColor(0, 128, 128));

    // The window's own font, which its field captions and the help link use.
    const QFont windowFont = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9);
    // Each pair is an entry and the caption makeEntry ties it to. The pairs cross at Text6 with
    // Label5 and Text5 with Label6, so a change must keep these pairs as they are rather than
    // match the numbers.
    const std::pair<QLineEdit *, QLabel *> fields[] = {
        {m_ui->Text1, m_ui->Label1}, {m_ui->Text2, m_ui->Label2}, {m_ui->Text3, m_ui->Label3},
        {m_ui->Text4, m_ui->Label4}, {m_ui->Text6, m_ui->Label5}, {m_ui->Text5, m_ui->Label6},
        {m_ui->Text7, m_ui->Label7}};
    for (const auto &[entry, caption] : fields) {
        makeCaption(caption);
        caption->setFont(windowFont);
        makeEntry(entry, caption, autoCostsFields);
    }

    // The answer captions use a larger, underlined font, unlike the entry captions, which use
    // windowFont.
    QFont answerCaptionFont = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    answerCaptionFont.setUnderline(true);
    for (QLabel *caption : {m_ui->Label10, m_ui->Label9, m_ui->Label8}) {
        makeCaption(caption);
        caption->setFont(answerCaptionFont);
    }
    // Pairs each answer with the caption given to nameAnswer: Label13 (actual cost) with Label10,
    // Label12 (total fuel cost) with Label9, and Label14 (cost per mile) with Label8.
    const std::pair<QLabel *, QLabel *> answers[] = {
        {m_ui->Label13, m_ui->Label10}, {m_ui->Label12, m_ui->Label9}, {m_ui->Label14, m_ui->Label8}};
    for (const auto &[answer, caption] : answers) {
        makeAnswer(answer, Border::Single);
        nameAnswer(answer, caption);
        // The font is set after makeAnswer, so the answers end up in the window font.
        answer->setFont(windowFont);
    }
    makeFrameBox(m_ui->Label15);
    makeFrameBox(m_ui->Label16);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command3, m_ui->Command2})
        makeGraphicalButton(button);

    PanelLabel *help = m_ui->Label11;
    makeCaption(help);
    help->setFont(windowFont);
    QPalette helpPalette = help->palette();
    helpPalette.setColor(QPalette::WindowText, QColor(64, 0, 0));
    help->setPalette(helpPalette);
    help->setCursor(Qt::PointingHandCursor);
    help->setAccessibleName(QCoreApplication::translate("Form5", "Years Owned Help"));
    // A link: clicked, or Space or Enter once Tab has reached it; F1 anywhere in the window.
    help->setLink(true);
    help->setClickable(true);
    connect(help, &PanelLabel::clicked, this, &AutoCostsWindow::showYearsOwnedHelp);
    // WidgetWithChildrenShortcut makes F1 fire only while the focus is inside this window, so
    // other windows of the suite keep their own F1.
    auto *helpKey = new QShortcut(QKeySequence::HelpContents, this);
    helpKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(helpKey, &QShortcut::activated, this, &AutoCostsWindow::showYearsOwnedHelp);

    setComputeButton(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, &AutoCostsWindow::compute);
    // A lambda is needed here because clearEntriesAndAnswers takes the window as an argument.
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &AutoCostsWindow::closeWindow);
}

AutoCostsWindow::~AutoCostsWindow() = default;

void AutoCostsWindow::compute()
{
    // The order of the texts must follow AutoCostsEntries' fields, Text1 to Text7, because the
    // struct is filled by position.
    const AutoCostsEntries entries{m_ui->Text1->text(), m_ui->Text2->text(), m_ui->Text3->text(),
                                   m_ui->Text4->text(), m_ui->Text5->text(), m_ui->Text6->text(),
                                   m_ui->Text7->text()};
    applyComputation(this, computeAutoCosts(entries, m_settings));
}

void AutoCostsWindow::showYearsOwnedHelp()
{
    // The dialog is a top-level window of the suite with one instance, opened like any
    // other by name; it does not belong to this window and outlives it.
    m_frame.openWindow(QStringLiteral("Dialog"));
}
