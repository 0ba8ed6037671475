#include "calc/household/schedulewindow.h"

#include "calc/household/schedulemodels.h"
#include "calc/household/schedulereport.h"
#include "core/numbers/numberrules.h"
#include "suite/calculatorwindow.h"
#include "suite/printout.h"
#include "ui_schedulewindow.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QMdiSubWindow>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

namespace
{

const QString chartImage = QStringLiteral("schedule-chart.png");

// Columns wide enough for the largest amount of the schedule, measured once: sizing them to
// their contents would measure every row, which a long schedule cannot afford at opening.
// Returns the width the table needs to show every column.
int fitColumns(QTableView *table, const QStringList &widest)
{
    const QFontMetrics metrics(table->font());
    const QFontMetrics header(table->horizontalHeader()->font());
    const QAbstractItemModel *model = table->model();
    int total = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        const int width =
            std::max(metrics.horizontalAdvance(widest.value(column)), header.horizontalAdvance(title)) + 12;
        table->setColumnWidth(column, width);
        total += width;
    }
    return total + table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth();
}

} // namespace

ScheduleWindow::ScheduleWindow(const RegionalSettings &settings, const LoanTerms &terms, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmSchedule>()), m_settings(settings),
      m_payments(new SchedulePaymentsModel(m_settings, this)),
      m_years(new ScheduleYearsModel(m_settings, this))
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvi.png")));
    m_ui->tblSchedule->setModel(m_payments);
    m_ui->tblYearTotals->setModel(m_years);
    for (QTableView *table : {m_ui->tblSchedule, m_ui->tblYearTotals}) {
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    }
    m_ui->splitter->setStretchFactor(0, 0);
    m_ui->splitter->setStretchFactor(1, 1);

    connect(m_ui->cmdExportCsv, &QPushButton::clicked, this, &ScheduleWindow::exportCsvWithDialog);
    connect(m_ui->cmdPrint, &QPushButton::clicked, this, &ScheduleWindow::printSchedule);
    connect(m_ui->cmdSavePdf, &QPushButton::clicked, this, &ScheduleWindow::savePdfWithDialog);
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &ScheduleWindow::closeWindow);

    showLoan(terms);
}

ScheduleWindow::~ScheduleWindow() = default;

void ScheduleWindow::showLoan(const LoanTerms &terms)
{
    m_terms = terms;
    m_schedule = loanschedule::compute(terms);
    m_payments->setSchedule(&m_schedule);
    m_years->setSchedule(&m_schedule);
    m_ui->chartSchedule->setSchedule(&m_schedule, loanschedule::roundedToCents(terms.principal), &m_settings);

    m_ui->lblLoan->setText(loanschedule::summary(terms, m_settings));
    m_ui->lblWholeLoan->setText(loanschedule::wholeLoanText(m_schedule, m_settings));
    m_ui->lblLastPayment->setText(loanschedule::lastPaymentNote(m_schedule, m_settings));

    // The principal is the largest balance and the total paid the largest sum of the table.
    const auto money = [this](double amount) { return numbers::currencyText(amount, m_settings); };
    const QString largest = money(std::max(std::abs(m_schedule.whole.paid), std::abs(terms.principal)));
    const QString count = QString::number(m_schedule.payments.size());
    const int tableWidth = fitColumns(m_ui->tblSchedule, {count, largest, largest, largest, largest});
    fitColumns(m_ui->tblYearTotals, {count, count, largest, largest, largest, largest});
    // The payments in full; the totals and the chart take the rest.
    m_ui->tblSchedule->setMinimumWidth(tableWidth);
}

QString ScheduleWindow::exportCsv(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(loanschedule::csv(m_schedule, m_settings).toUtf8());
    if (!file.commit())
        return file.errorString();
    return {};
}

std::unique_ptr<QTextDocument> ScheduleWindow::document() const
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(calcwindow::suiteFont(calcwindow::Weight::Regular, QStringLiteral("Arial"), 9));
    document->addResource(QTextDocument::ImageResource, QUrl(chartImage),
                          m_ui->chartSchedule->picture(QSize(640, 320)));
    document->setHtml(schedulereport::html(m_terms, m_schedule, m_settings, chartImage));
    return document;
}

QString ScheduleWindow::savePdf(const QString &path) const
{
    return printout::savePdf(*document(), path, windowTitle());
}

void ScheduleWindow::exportCsvWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export the Schedule as CSV"), QStringLiteral("schedule.csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    const QString error = exportCsv(path);
    if (!error.isEmpty())
        calcwindow::reportFailure(this, Failure{{}, tr("The schedule could not be written: %1").arg(error)});
}

void ScheduleWindow::printSchedule()
{
    printout::print(*document(), windowTitle(), this);
}

void ScheduleWindow::savePdfWithDialog()
{
    printout::saveAsPdfWithDialog(*document(), windowTitle(), QStringLiteral("schedule.pdf"), this);
}

void ScheduleWindow::closeWindow()
{
    if (auto *child = qobject_cast<QMdiSubWindow *>(parentWidget()))
        child->close();
    else
        close();
}
