#include "calc/household/autocostswindow.h"

#include "calc/household/autocosts.h"
#include "suite/framecommands.h"
#include "suite/windowcontext.h"
#include "ui_autocostswindow.h"

#include <QCoreApplication>
#include <QMouseEvent>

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
    const std::pair<QLineEdit *, QLabel *> fields[] = {
        {m_ui->Text1, m_ui->Label1}, {m_ui->Text2, m_ui->Label2}, {m_ui->Text3, m_ui->Label3},
        {m_ui->Text4, m_ui->Label4}, {m_ui->Text6, m_ui->Label5}, {m_ui->Text5, m_ui->Label6},
        {m_ui->Text7, m_ui->Label7}};
    for (const auto &[entry, caption] : fields) {
        makeCaption(caption);
        caption->setFont(windowFont);
        makeEntry(entry, caption, autoCostsFields);
    }

    QFont answerCaptionFont = suiteFont(Weight::Bold, QStringLiteral("Arial"), 9.75);
    answerCaptionFont.setUnderline(true);
    for (QLabel *caption : {m_ui->Label10, m_ui->Label9, m_ui->Label8}) {
        makeCaption(caption);
        caption->setFont(answerCaptionFont);
    }
    const std::pair<QLabel *, QLabel *> answers[] = {
        {m_ui->Label13, m_ui->Label10}, {m_ui->Label12, m_ui->Label9}, {m_ui->Label14, m_ui->Label8}};
    for (const auto &[answer, caption] : answers) {
        makeAnswer(answer, Border::Single);
        nameAnswer(answer, caption);
        answer->setFont(windowFont);
    }
    makeFrameBox(m_ui->Label15);
    makeFrameBox(m_ui->Label16);
    for (QPushButton *button : {m_ui->Command1, m_ui->Command3, m_ui->Command2})
        makeGraphicalButton(button);

    QLabel *help = m_ui->Label11;
    makeCaption(help);
    help->setFont(windowFont);
    QPalette helpPalette = help->palette();
    helpPalette.setColor(QPalette::WindowText, QColor(64, 0, 0));
    help->setPalette(helpPalette);
    help->setCursor(Qt::PointingHandCursor);
    help->setAccessibleName(QCoreApplication::translate("Form5", "Years Owned Help"));
    help->installEventFilter(this);

    connect(m_ui->Command1, &QPushButton::clicked, this, &AutoCostsWindow::compute);
    connect(m_ui->Command3, &QPushButton::clicked, this, [this] { clearEntriesAndAnswers(this); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &AutoCostsWindow::closeWindow);
}

AutoCostsWindow::~AutoCostsWindow() = default;

bool AutoCostsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ui->Label11)
        return CalculatorWindow::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_helpPressed = true;
        return true;
    }
    // A click is a press and a release on the link, as with a button.
    const bool click = m_helpPressed && m_ui->Label11->rect().contains(mouse->position().toPoint());
    m_helpPressed = false;
    if (click)
        showYearsOwnedHelp();
    return true;
}

void AutoCostsWindow::compute()
{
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
