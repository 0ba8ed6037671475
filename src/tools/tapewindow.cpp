#include "tools/tapewindow.h"

#include "ui_tapewindow.h"

#include "extras/calculatorextras.h"
#include "extras/tape.h"
#include "extras/tapeexport.h"
#include "extras/tapeprintout.h"
#include "suite/calculatorwindow.h"
#include "suite/printout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTextDocument>

TapeWindow::TapeWindow(CalculatorExtras &extras, Refill refill, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::Tape>()), m_extras(extras),
      m_refill(std::move(refill)), m_shown(new QSortFilterProxyModel(this))
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvi.png")));

    Tape &tape = m_extras.tape();
    tape.loadKept();
    m_shown->setSourceModel(&tape);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_ui->recordList->setModel(m_shown);
    // Records differ in height; laid out in batches, a long tape opens at once.
    m_ui->recordList->setUniformItemSizes(false);
    m_ui->recordList->setLayoutMode(QListView::Batched);
    m_ui->recordList->setBatchSize(200);
    m_ui->recordList->setSpacing(2);
    m_ui->recordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->keepBox->setEnabled(!tape.storeFile().isEmpty());

    // The list's own menu and Ctrl+C do what the buttons do.
    auto *copy = new QAction(QStringLiteral("&Copy"), m_ui->recordList);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    auto *refillAction = new QAction(QStringLiteral("&Refill"), m_ui->recordList);
    m_ui->recordList->addActions({copy, refillAction});
    m_ui->recordList->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Escape closes the window, as it closes the suite's dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    connect(m_ui->searchBox, &QLineEdit::textChanged, m_shown, &QSortFilterProxyModel::setFilterFixedString);
    connect(copy, &QAction::triggered, this, &TapeWindow::copyChosen);
    connect(refillAction, &QAction::triggered, this, &TapeWindow::refillChosen);
    connect(m_ui->recordList, &QListView::doubleClicked, this, &TapeWindow::refillChosen);
    connect(m_ui->copyButton, &QPushButton::clicked, this, &TapeWindow::copyChosen);
    connect(m_ui->refillButton, &QPushButton::clicked, this, &TapeWindow::refillChosen);
    connect(m_ui->exportCsvButton, &QPushButton::clicked, this, [this] { exportAs(Format::Csv); });
    connect(m_ui->exportTextButton, &QPushButton::clicked, this, [this] { exportAs(Format::PlainText); });
    connect(m_ui->clearButton, &QPushButton::clicked, this, &TapeWindow::clearTape);
    connect(m_ui->printButton, &QPushButton::clicked, this, &TapeWindow::printRecords);
    connect(m_ui->pdfButton, &QPushButton::clicked, this, &TapeWindow::savePdfWithDialog);
    for (QCheckBox *box :
         {m_ui->recordBox, m_ui->keepBox, m_ui->answerActionsBox, m_ui->readMarkersBox, m_ui->reopenBox})
        connect(box, &QCheckBox::toggled, this, &TapeWindow::takeSwitches);
    connect(&m_extras, &CalculatorExtras::switchesChanged, this, &TapeWindow::showSwitches);
    connect(&tape, &Tape::lastErrorChanged, this, &TapeWindow::updateState);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_shown, signal, this, &TapeWindow::updateState);
    connect(m_shown, &QAbstractItemModel::modelReset, this, &TapeWindow::updateState);
    connect(m_ui->recordList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TapeWindow::updateState);

    showSwitches();
    updateState();
}

TapeWindow::~TapeWindow() = default;

QList<TapeRecord> TapeWindow::shownRecords() const
{
    QList<TapeRecord> records;
    const Tape &tape = m_extras.tape();
    for (int row = m_shown->rowCount() - 1; row >= 0; --row)
        records.append(tape.recordAt(m_shown->mapToSource(m_shown->index(row, 0)).row()));
    return records;
}

QString TapeWindow::exportTo(const QString &path, Format format) const
{
    const QList<TapeRecord> records = shownRecords();
    return tapeexport::writeFile(path, format == Format::Csv ? tapeexport::csv(records)
                                                             : tapeexport::plainText(records));
}

QList<TapeRecord> TapeWindow::recordsToPrint() const
{
    const QModelIndexList selected = m_ui->recordList->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return shownRecords();
    QList<int> rows; // of the tape, newest first as the list shows them
    for (const QModelIndex &index : selected)
        rows.append(m_shown->mapToSource(index).row());
    std::sort(rows.begin(), rows.end(), std::greater<>());
    QList<TapeRecord> records;
    for (int row : std::as_const(rows))
        records.append(m_extras.tape().recordAt(row));
    return records;
}

std::unique_ptr<QTextDocument> TapeWindow::printDocument() const
{
    const auto layout = m_ui->printLayoutBox->currentIndex() == 1 ? tapeprintout::Layout::CompactList
                                                                  : tapeprintout::Layout::PagePerRecord;
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(calcwindow::suiteFont(calcwindow::Weight::Regular, QStringLiteral("Arial"), 10));
    document->setHtml(tapeprintout::html(recordsToPrint(), layout));
    return document;
}

QString TapeWindow::savePdf(const QString &path) const
{
    return printout::savePdf(*printDocument(), path, windowTitle());
}

void TapeWindow::printRecords()
{
    printout::print(*printDocument(), windowTitle(), this);
}

void TapeWindow::savePdfWithDialog()
{
    printout::saveAsPdfWithDialog(*printDocument(), windowTitle(), QStringLiteral("tape.pdf"), this);
}

const TapeRecord *TapeWindow::chosenRecord() const
{
    const QModelIndex chosen = m_ui->recordList->currentIndex();
    if (!chosen.isValid() || !m_ui->recordList->selectionModel()->isSelected(chosen))
        return nullptr;
    return &m_extras.tape().recordAt(m_shown->mapToSource(chosen).row());
}

void TapeWindow::copyChosen()
{
    if (const TapeRecord *record = chosenRecord())
        QApplication::clipboard()->setText(taperecord::text(*record));
}

void TapeWindow::refillChosen()
{
    if (const TapeRecord *record = chosenRecord())
        m_refill(*record);
}

void TapeWindow::exportAs(Format format)
{
    const bool csv = format == Format::Csv;
    const QString path =
        QFileDialog::getSaveFileName(this, csv ? tr("Export the Tape as CSV") : tr("Export the Tape as Text"),
                                     csv ? QStringLiteral("tape.csv") : QStringLiteral("tape.txt"),
                                     csv ? tr("CSV files (*.csv)") : tr("Text files (*.txt)"));
    if (path.isEmpty())
        return;
    const QString error = exportTo(path, format);
    if (!error.isEmpty())
        calcwindow::reportFailure(this, Failure{{}, tr("The tape could not be written: %1").arg(error)});
}

void TapeWindow::clearTape()
{
    const auto answer =
        QMessageBox::question(this, calcwindow::messageTitle, tr("Remove every record from the tape?"));
    if (answer == QMessageBox::Yes)
        m_extras.tape().clear();
}

void TapeWindow::showSwitches()
{
    const ExtraSettings &switches = m_extras.switches();
    const std::pair<QCheckBox *, bool> boxes[] = {{m_ui->recordBox, switches.tape},
                                                  {m_ui->keepBox, switches.keepTape},
                                                  {m_ui->answerActionsBox, switches.answerActions},
                                                  {m_ui->readMarkersBox, switches.readMarkers},
                                                  {m_ui->reopenBox, switches.reopenWindows}};
    for (const auto &[box, on] : boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    updateState();
}

void TapeWindow::takeSwitches()
{
    ExtraSettings switches;
    switches.tape = m_ui->recordBox->isChecked();
    switches.keepTape = m_ui->keepBox->isChecked();
    switches.answerActions = m_ui->answerActionsBox->isChecked();
    switches.readMarkers = m_ui->readMarkersBox->isChecked();
    switches.reopenWindows = m_ui->reopenBox->isChecked();
    m_extras.setSwitches(switches);
    m_extras.tape().loadKept(); // the kept records show as soon as keeping is on
}

void TapeWindow::updateState()
{
    const int total = m_extras.tape().rowCount();
    const int shown = m_shown->rowCount();
    const QString records = total == 1 ? tr("record") : tr("records");
    QString status = shown == total ? tr("%1 %2").arg(total).arg(records)
                                    : tr("%1 of %2 %3").arg(shown).arg(total).arg(records);
    if (!m_extras.switches().tape)
        status += tr("; recording is off");
    if (!m_extras.tape().lastError().isEmpty())
        status += QStringLiteral(". ") + m_extras.tape().lastError();
    m_ui->statusLabel->setText(status);

    const bool chosen = chosenRecord() != nullptr;
    m_ui->copyButton->setEnabled(chosen);
    m_ui->refillButton->setEnabled(chosen);
    m_ui->exportCsvButton->setEnabled(shown > 0);
    m_ui->exportTextButton->setEnabled(shown > 0);
    m_ui->printButton->setEnabled(shown > 0);
    m_ui->pdfButton->setEnabled(shown > 0);
    m_ui->clearButton->setEnabled(total > 0);
}
