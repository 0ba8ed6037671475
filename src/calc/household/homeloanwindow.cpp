/*
 * Builds the Home Loan window and links it to a payment schedule. Calculate reads the four entry
 * texts and runs computeHomeLoan. It stores the loan terms that loanschedule::termsOf derives from
 * the entries and the computation in m_loan, then applies the computation's writes to the window.
 * showLoan enables the Schedule button whenever it stores terms and disables it when it stores
 * none. openSchedule then either hands those terms to an open schedule or creates one: inside the
 * frame's MDI workspace when this window is a subwindow there, and otherwise as a separate window
 * owned by this one.
 */
#include "calc/household/homeloanwindow.h"

#include "calc/household/homeloan.h"
#include "calc/household/schedulewindow.h"
#include "core/numbers/numberrules.h"
#include "extras/entryreading.h"
#include "suite/twips.h"
#include "suite/windowcontext.h"
#include "ui_homeloanwindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace calcwindow;

HomeLoanWindow::HomeLoanWindow(const WindowContext &context, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Amour>()), m_settings(context.settings)
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(6195, 3480);
    // The default rate is the one default with a decimal: written by the fixed number
    // rule ("8.0", "8,0" in Germany), it reads back under the user's settings.
    m_ui->txtInterest->setText(numbers::fixedText(8.0, 1, m_settings));

    makeEntry(m_ui->txtMonth, m_ui->Label1, homeLoanFields);
    makeEntry(m_ui->txtYear, m_ui->Label2, homeLoanFields);
    makeEntry(m_ui->txtInterest, m_ui->Label3, homeLoanFields);
    makeEntry(m_ui->txtPrinciple, m_ui->Label4, homeLoanFields);
    for (QLabel *caption : {m_ui->Label1, m_ui->Label2, m_ui->Label3, m_ui->Label4, m_ui->Label5,
                            m_ui->Label6, m_ui->Label7, m_ui->Label8})
        makeCaption(caption);
    const std::pair<QLabel *, QLabel *> answers[] = {{m_ui->lblNumPay2, m_ui->Label5},
                                                     {m_ui->lblMonthlyPay, m_ui->Label6},
                                                     {m_ui->lblTotalInterest, m_ui->Label7},
                                                     {m_ui->lblTotalDue, m_ui->Label8}};
    for (const auto &[answer, caption] : answers) {
        makeAnswer(answer, Border::Single, Weight::Regular);
        nameAnswer(answer, caption);
    }
    makeFrameBox(m_ui->Label9);
    for (QPushButton *button : {m_ui->cmdCalculate, m_ui->cmdClear, m_ui->cmdExit, m_ui->cmdSchedule})
        makeGraphicalButton(button);

    setComputeButton(m_ui->cmdCalculate);
    connect(m_ui->cmdCalculate, &QPushButton::clicked, this, &HomeLoanWindow::calculate);
    connect(m_ui->cmdClear, &QPushButton::clicked, this, &HomeLoanWindow::clear);
    connect(m_ui->cmdExit, &QPushButton::clicked, this, &HomeLoanWindow::closeWindow);
    connect(m_ui->cmdSchedule, &QPushButton::clicked, this, &HomeLoanWindow::openSchedule);
}

HomeLoanWindow::~HomeLoanWindow() = default;

void HomeLoanWindow::calculate()
{
    const HomeLoanEntries entries{m_ui->txtMonth->text(), m_ui->txtYear->text(), m_ui->txtInterest->text(),
                                  m_ui->txtPrinciple->text()};
    const Computation computation = computeHomeLoan(entries, m_settings);
    // Whatever termsOf returns replaces the earlier loan, so the Schedule button follows the
    // latest calculation before its answers are shown.
    showLoan(loanschedule::termsOf(entries, computation, m_settings));
    applyComputation(this, computation);
}

void HomeLoanWindow::clear()
{
    // The default texts are not restored; they come back only with a new window.
    clearEntriesAndAnswers(this);
    // Dropping the loan keeps Schedule from showing the terms of entries that were just cleared.
    showLoan(std::nullopt);
    m_ui->txtPrinciple->setFocus(Qt::OtherFocusReason);
}

void HomeLoanWindow::showLoan(std::optional<LoanTerms> loan)
{
    m_loan = std::move(loan);
    m_ui->cmdSchedule->setEnabled(m_loan.has_value());
}

void HomeLoanWindow::openSchedule()
{
    // This guards against a call without terms, even though the button is disabled then.
    if (!m_loan)
        return;
    // The terms are checked only when a schedule is asked for; a problem is reported and nothing
    // opens.
    if (const std::optional<Failure> problem = loanschedule::problem(*m_loan)) {
        reportFailure(this, *problem);
        return;
    }
    // One schedule at a time, a child window of the frame beside this one; outside a
    // frame a window of its own.
    const auto *child = qobject_cast<QMdiSubWindow *>(parentWidget());
    QMdiArea *workspace = child ? child->mdiArea() : nullptr;
    ScheduleWindow *schedule = nullptr;
    // Inside a workspace, the search covers every schedule in it, whichever window opened it;
    // outside one, only the schedules this window owns.
    const QList<ScheduleWindow *> open =
        workspace ? workspace->findChildren<ScheduleWindow *>() : findChildren<ScheduleWindow *>();
    for (ScheduleWindow *window : open) {
        // In a workspace, a schedule's visible outer widget is its QMdiSubWindow. If several are
        // visible, the last one found is used.
        const QWidget *outer = workspace ? window->parentWidget() : window;
        if (outer && !outer->isHidden()) // a closed one waits for deletion
            schedule = window;
    }
    if (schedule) {
        // The open schedule takes the new terms instead of a second schedule being opened.
        schedule->showLoan(*m_loan);
    } else {
        schedule = new ScheduleWindow(m_settings, *m_loan);
        if (workspace) {
            QMdiSubWindow *scheduleChild = workspace->addSubWindow(schedule);
            scheduleChild->setAttribute(Qt::WA_DeleteOnClose);
            // Where the calculators stand, as large as the workspace leaves room for.
            const int left = twips(1570);
            const QSize room = workspace->viewport()->size() - QSize(left, 0);
            // The size is 640 by 400, cut to the room right of the offset but never below 360 by
            // 240. For room of 500 by 300, that gives 500 by 300; for 300 by 200, it gives 360 by
            // 240.
            scheduleChild->resize(QSize(640, 400).boundedTo(room).expandedTo(QSize(360, 240)));
            scheduleChild->move(left, 0);
        } else {
            // The Qt::Window flag makes the schedule a separate window while this window still
            // owns it, so it is deleted with this window.
            schedule->setParent(this, Qt::Window);
            schedule->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    QWidget *shown = workspace ? schedule->parentWidget() : schedule;
    // A minimized schedule is restored first, so that showing and raising it makes it visible.
    if (shown->isMinimized())
        shown->showNormal();
    shown->show();
    shown->raise();
    // Activating the schedule gives it the focus, in the workspace or as its own window.
    if (workspace)
        workspace->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(shown));
    else
        schedule->activateWindow();
}
