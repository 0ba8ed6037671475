// The window holds the table in use and hands the entry texts to the pure conversion
// (exchange/conversion.h), whose writes it shows. While the amount is being typed a
// bad one is only noted beside the field; pressing Enter or leaving the field reports
// it in a message box, as every calculator of the suite does.
// An update runs in RatesDownload while the window stays in use; what it brings goes
// through useRates() as an import does, and its history to the chart.
#include "exchange/exchangewindow.h"

#include "exchange/conversion.h"
#include "exchange/currencies.h"
#include "exchange/rateeditdialog.h"
#include "exchange/ratehistory.h"
#include "exchange/ratesfile.h"
#include "exchange/shippedrates.h"
#include "exchange/updatesettings.h"
#include "ui_exchangewindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>
#include <QTime>

using namespace calcwindow;

// Members are initialised in their declaration order, and m_network is declared before m_download,
// so the manager handed to the download already exists; the history store's path is derived from
// the rates path, so both files share one folder.
ExchangeWindow::ExchangeWindow(ExchangeSetup setup, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Exchange>()), m_settings(std::move(setup.settings)),
      m_locale(setup.locale), m_store(setup.ratesFilePath),
      m_historyStore(HistoryStore::besideRates(setup.ratesFilePath)), m_download(&m_network),
      m_importFolder(QDir::homePath())
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(6750, 7560);
    // Without a settings path m_settingsFile stays null, and every use below checks it: the daily
    // box starts unchecked, toggling it stores nothing, the update uses the bank's two default
    // sources and none runs at the start.
    if (!setup.settingsFilePath.isEmpty())
        m_settingsFile = std::make_unique<QSettings>(setup.settingsFilePath, QSettings::IniFormat);

    for (QLabel *caption : {m_ui->Label2, m_ui->Label3, m_ui->Label4, m_ui->Label6, m_ui->Label7})
        makeCaption(caption);
    makeCaption(m_ui->lblAmountNote, Weight::Regular);
    makeEntry(m_ui->txtAmount, m_ui->Label2, conversion::amountFields);
    m_ui->Label3->setBuddy(m_ui->cboFrom);
    m_ui->Label4->setBuddy(m_ui->cboTo);
    m_ui->cboFrom->setAccessibleName(tr("From"));
    m_ui->cboTo->setAccessibleName(tr("To"));
    for (QComboBox *box : {m_ui->cboFrom, m_ui->cboTo}) {
        box->setFont(suiteFont(Weight::Regular));
        box->setMaxVisibleItems(16);
    }
    makeAnswer(m_ui->lblResult, Border::None);
    m_ui->lblResult->setFont(suiteFont(Weight::Bold, QStringLiteral("MS Sans Serif"), 12));
    nameAnswer(m_ui->lblResult, m_ui->Label6);
    for (QLabel *answer : {m_ui->lblRate, m_ui->lblInverseRate, m_ui->lblRatesDate})
        makeAnswer(answer, Border::None, Weight::Regular);
    // Both rate lines stand under the one caption; the dates line names itself ("Rates of ...").
    nameAnswer(m_ui->lblRate, m_ui->Label7);
    nameAnswer(m_ui->lblInverseRate, m_ui->Label7);
    nameAnswer(m_ui->lblRatesDate, tr("Rates"));
    makeAnswer(m_ui->lblUpdateStatus, Border::None, Weight::Regular);
    nameAnswer(m_ui->lblUpdateStatus, tr("Update"));
    m_ui->chkDailyUpdate->setFont(suiteFont(Weight::Regular));
    // Set before the toggled connection further down, so restoring the stored state writes nothing
    // back.
    m_ui->chkDailyUpdate->setChecked(m_settingsFile && updatesettings::updatesDaily(*m_settingsFile));
    m_ui->prgUpdate->setAccessibleName(tr("Update progress"));
    m_ui->prgUpdate->hide();
    makeFrameBox(m_ui->Label1);
    makeFrameBox(m_ui->Label5);
    for (QPushButton *button : {m_ui->cmdSwap, m_ui->cmdUpdate, m_ui->cmdCancelUpdate, m_ui->cmdImport,
                                m_ui->cmdEditRate, m_ui->cmdAbout, m_ui->cmdClose})
        makeGraphicalButton(button);

    // The starting table is used even when a problem comes with it; the problem is only reported,
    // after the window shows.
    StartingRates start = startingRates(m_store);
    m_table = std::move(start.table);
    // A kept history that cannot be read leaves m_history empty and keeps the reason, which
    // showHistory puts above the chart's help text.
    HistoryStore::Loaded kept = m_historyStore.load();
    m_history = std::move(kept.days);
    m_historyProblem = std::move(kept.problem);
    // The lists must be filled before the first conversion, since convert and showHistory read the
    // codes from the chosen items; no signals are connected yet, so filling them triggers nothing
    // by itself.
    fillCurrencies();
    convert(Report::Inline);
    showHistory();
    if (!start.problem.isEmpty()) {
        // Shown once the window is up, over it.
        QMetaObject::invokeMethod(
            this, [this, problem = start.problem] { showMessage(QStringLiteral("storeMessage"), problem); },
            Qt::QueuedConnection);
    }

    // Typing only notes a bad amount beside the field; Enter or leaving the field
    // (editingFinished) converts again and reports it in a box.
    connect(m_ui->txtAmount, &QLineEdit::textChanged, this, [this] { convert(Report::Inline); });
    connect(m_ui->txtAmount, &QLineEdit::editingFinished, this, [this] { convert(Report::MessageBox); });
    for (QComboBox *box : {m_ui->cboFrom, m_ui->cboTo}) {
        // A new currency also changes the pair, so the chart is redrawn as well as the answers.
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            convert(Report::Inline);
            showHistory();
        });
    }
    connect(m_ui->cmdUpdate, &QPushButton::clicked, this, &ExchangeWindow::updateRates);
    connect(new QShortcut(QKeySequence::Refresh, this), &QShortcut::activated, this,
            &ExchangeWindow::updateRates);
    connect(m_ui->cmdCancelUpdate, &QPushButton::clicked, this, &ExchangeWindow::cancelUpdate);
    connect(m_ui->chkDailyUpdate, &QCheckBox::toggled, this, [this](bool on) {
        if (m_settingsFile)
            updatesettings::setUpdatesDaily(*m_settingsFile, on);
    });
    connect(&m_download, &RatesDownload::stageChanged, this, [this](const QString &what) {
        //: %1 is "the daily rates" or "the 90-day history".
        showAnswer(m_ui->lblUpdateStatus, tr("Downloading %1\u2026").arg(what));
    });
    connect(&m_download, &RatesDownload::progress, this, [this](qint64 received, qint64 total) {
        // An unknown total shows a busy bar.
        m_ui->prgUpdate->setRange(0, total > 0 ? int(total) : 0);
        m_ui->prgUpdate->setValue(int(received));
    });
    connect(&m_download, &RatesDownload::succeeded, this, &ExchangeWindow::useDownloaded);
    connect(&m_download, &RatesDownload::failed, this, &ExchangeWindow::updateFailed);

    // The update at the start runs once the window is up, and only when switched on.
    if (m_settingsFile && updatesettings::dailyUpdateDue(*m_settingsFile, QDate::currentDate()))
        QMetaObject::invokeMethod(
            this, [this] { startUpdate(UpdateReport::Quiet); }, Qt::QueuedConnection);
    connect(m_ui->cmdSwap, &QPushButton::clicked, this, &ExchangeWindow::swapCurrencies);
    connect(m_ui->cmdImport, &QPushButton::clicked, this, &ExchangeWindow::chooseFileToImport);
    connect(m_ui->cmdEditRate, &QPushButton::clicked, this, &ExchangeWindow::editRate);
    connect(m_ui->cmdAbout, &QPushButton::clicked, this, &ExchangeWindow::showAbout);
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &ExchangeWindow::showAbout);
}

// disconnect(this) drops every connection from these controls to this window, the lambdas too,
// since each was made with this as its context.
ExchangeWindow::~ExchangeWindow()
{
    // The amount field loses the focus while the window is torn down and would report
    // "editing finished" to a window whose members are already gone.
    for (QWidget *control : std::initializer_list<QWidget *>{m_ui->txtAmount, m_ui->cboFrom, m_ui->cboTo})
        control->disconnect(this);
}

QString ExchangeWindow::currencyOf(const QComboBox *box) const
{
    // The code is the item's data, set by fillCurrencies; an empty list has no current item, which
    // gives an empty code.
    return box->currentData().toString();
}

void ExchangeWindow::convert(Report report)
{
    // The conversion works only on the texts and the table; each write names its label by object
    // name, and a target with no such label is skipped.
    const conversion::Entries entries{m_ui->txtAmount->text(), currencyOf(m_ui->cboFrom),
                                      currencyOf(m_ui->cboTo)};
    const Computation computation = conversion::convert(entries, m_table, m_settings);
    for (const Write &write : computation.writes) {
        if (auto *label = findChild<QLabel *>(write.target))
            showAnswer(label, write.text);
    }
    // Cleared whenever the amount converts, so a note never outlives the bad entry.
    m_ui->lblAmountNote->setText(computation.failure ? computation.failure->message : QString());
    // Recomputed against today's date on every conversion, not only when the table changes.
    showAnswer(m_ui->lblRatesDate,
               conversion::ratesDateText(m_table, QDate::currentDate(), m_locale, m_settings));
    // Only Report::MessageBox raises a box, so a failure is reported once on Enter or leaving the
    // field, not at each keystroke.
    if (report == Report::MessageBox && computation.failure)
        reportFailure(this, *computation.failure, messageTitle);
}

void ExchangeWindow::swapCurrencies()
{
    // The from index is saved before cboFrom takes cboTo's index, or both lists would end on the
    // same currency; the blockers end with the inner block, before convert runs.
    const int from = m_ui->cboFrom->currentIndex();
    {
        // One conversion for the swap, not one for each list.
        const QSignalBlocker fromBlocker(m_ui->cboFrom);
        const QSignalBlocker toBlocker(m_ui->cboTo);
        m_ui->cboFrom->setCurrentIndex(m_ui->cboTo->currentIndex());
        m_ui->cboTo->setCurrentIndex(from);
    }
    convert(Report::Inline);
    showHistory();
}

void ExchangeWindow::fillCurrencies()
{
    // The chosen codes are read before the lists are cleared, so the same pair can be chosen again
    // in the new table.
    const QString from = currencyOf(m_ui->cboFrom);
    const QString to = currencyOf(m_ui->cboTo);
    const QStringList codes = m_table.codes();
    for (QComboBox *box : {m_ui->cboFrom, m_ui->cboTo}) {
        // The blocker lives for one pass of the loop, so clearing and refilling emit nothing; the
        // index set by choose afterwards does emit, which converts and redraws the chart once the
        // constructor has connected the lists.
        const QSignalBlocker blocker(box);
        box->clear();
        for (const QString &code : codes)
            box->addItem(code + QStringLiteral("  ") + exchange::currencyName(code), code);
    }
    // The same pair as before where the new table has it; else euros to dollars, or
    // to the first currency of the table.
    auto choose = [](QComboBox *box, const QString &wanted, const QString &fallback) {
        // An empty wanted code (first fill) goes straight to the fallback. Example: if neither
        // code nor fallback is in a table of AUD and CAD, the index is qMin(1, 1) = 1, CAD; a
        // one-currency table gives 0, and an empty one gives -1, no selection.
        int index = box->findData(wanted.isEmpty() ? fallback : wanted);
        if (index < 0)
            index = box->findData(fallback);
        box->setCurrentIndex(index >= 0 ? index : qMin(1, box->count() - 1));
    };
    choose(m_ui->cboFrom, from, exchange::euro);
    choose(m_ui->cboTo, to, QStringLiteral("USD"));
    m_ui->cmdEditRate->setEnabled(!m_table.rates.isEmpty());
}

void ExchangeWindow::chooseFileToImport()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import Rates"), m_importFolder, tr("Daily reference rates (*.csv *.xml);;All files (*)"));
    // A cancelled dialog returns an empty path and changes nothing, not even the folder offered
    // next time.
    if (path.isEmpty())
        return;
    m_importFolder = QFileInfo(path).absolutePath();
    importFile(path);
}

void ExchangeWindow::importFile(const QString &path)
{
    ratesfile::Reading reading = ratesfile::readFile(path);
    if (std::holds_alternative<ratesfile::Problem>(reading)) {
        // Perhaps the bank's history file: kept for the chart, its newest day put in use.
        QByteArray contents;
        ratesfile::HistoryReading history = ratesfile::readHistoryFile(path, &contents);
        // A history of a single day is not taken this way: it falls through, and the daily
        // reader's problem is what the message names.
        if (auto *days = std::get_if<ratesfile::History>(&history); days && days->size() > 1) {
            RateTable newest = days->last();
            newest.origin = QFileInfo(path).fileName();
            // The history goes in before the table, so the chart is ready when useRates redraws
            // it; the raw bytes read are what the history store keeps.
            setHistory(std::move(*days), contents);
            useRates(std::move(newest), tr("The imported rates are in use"));
            return;
        }
    }
    // Reached when the daily reader failed and the file was no history of two or more days; the
    // rates and the history in use are left untouched.
    if (const auto *problem = std::get_if<ratesfile::Problem>(&reading)) {
        showMessage(QStringLiteral("importMessage"),
                    tr("The rates were not imported.") + QStringLiteral("\n\n") + QFileInfo(path).fileName() +
                        QStringLiteral(": ") + problem->message + QStringLiteral("\n\n") +
                        tr("The rates in use are unchanged."));
        return;
    }
    useRates(std::get<RateTable>(std::move(reading)), tr("The imported rates are in use"));
}

void ExchangeWindow::editRate()
{
    const QString to = currencyOf(m_ui->cboTo);
    // The dialog opens on the target currency, or on the source one when the target is the euro.
    const QString preselected = to != exchange::euro ? to : currencyOf(m_ui->cboFrom);
    auto *dialog = new RateEditDialog(m_table, preselected, m_settings, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The rate is applied to a copy of the table as it is when the dialog is accepted, not when it
    // opened, and goes in through useRates, so it is saved like an import.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        RateTable table = m_table;
        const QString code = dialog->currency();
        table.rates.insert(code, dialog->rate());
        // Removing before appending keeps each code once in setByHand, now at its end.
        table.setByHand.removeAll(code);
        table.setByHand.append(code);
        useRates(std::move(table), tr("The new rate is in use"));
    });
    dialog->open();
}

void ExchangeWindow::useRates(RateTable table, const QString &inUse)
{
    // The table is in use before it is saved, so a failed save leaves it converting and only adds
    // the message.
    m_table = std::move(table);
    fillCurrencies();
    convert(Report::Inline);
    showHistory();
    const QString problem = m_store.save(m_table);
    if (!problem.isEmpty())
        showMessage(QStringLiteral("storeMessage"),
                    tr("%1, but could not be saved for the next start:").arg(inUse) + QStringLiteral("\n\n") +
                        problem);
}

void ExchangeWindow::showHistory()
{
    if (m_history.isEmpty()) {
        // With no history the chart shows help text, preceded by the reason a kept file could not
        // be read, if there was one.
        m_ui->chtHistory->showText(
            (m_historyProblem.isEmpty() ? QString() : m_historyProblem + QStringLiteral("\n\n")) +
            tr("No history of the rates yet. \u201CUpdate rates\u201D (F5) downloads the last 90 "
               "days; \u201CImport rates\u2026\u201D also reads the bank's 90-day file "
               "(eurofxref-hist-90d.xml)."));
        return;
    }
    ratehistory::Series series =
        ratehistory::pairSeries(m_history, currencyOf(m_ui->cboFrom), currencyOf(m_ui->cboTo));
    const QString description = ratehistory::describe(series, m_locale, m_settings);
    // A pair with no points in the history gets only its description, shown as text in place of a
    // chart.
    if (series.points.isEmpty())
        m_ui->chtHistory->showText(description);
    else
        m_ui->chtHistory->setSeries(std::move(series), m_settings, m_locale, description);
}

void ExchangeWindow::setHistory(ratesfile::History days, const QByteArray &file)
{
    m_history = std::move(days);
    m_historyProblem.clear();
    showHistory();
    // The bytes are saved as given, after the history is already shown; a failed save only adds a
    // message.
    if (const QString problem = m_historyStore.save(file); !problem.isEmpty())
        showMessage(QStringLiteral("storeMessage"),
                    tr("The history is shown, but could not be saved for the next start:") +
                        QStringLiteral("\n\n") + problem);
}

void ExchangeWindow::updateRates()
{
    startUpdate(UpdateReport::MessageBox);
}

void ExchangeWindow::startUpdate(UpdateReport report)
{
    // A request while a download runs is ignored, so F5 during the quiet start-up update keeps its
    // report quiet.
    if (m_download.isRunning())
        return;
    m_updateReport = report;
    // Without settings the bank's daily and history sources are used; with them, the stored
    // sources replace these.
    RatesSources sources{RatesSources::bankDaily, RatesSources::bankHistory};
    if (m_settingsFile)
        sources = updatesettings::sources(*m_settingsFile);
    showUpdateRunning(true);
    m_download.start(sources, m_table.date);
}

void ExchangeWindow::cancelUpdate()
{
    if (!m_download.isRunning())
        return;
    // The buttons and the status are reset here, and the table in use stays as it was.
    m_download.cancel();
    showUpdateRunning(false);
    showAnswer(m_ui->lblUpdateStatus, tr("The update was cancelled; the rates in use are unchanged."));
}

void ExchangeWindow::showUpdateRunning(bool running)
{
    m_ui->cmdUpdate->setEnabled(!running);
    m_ui->cmdCancelUpdate->setEnabled(running);
    // The bar starts busy, with a range of 0 to 0, until a progress signal sets a real range.
    m_ui->prgUpdate->setRange(0, 0);
    m_ui->prgUpdate->setVisible(running);
    // The tool tip is set only by a quiet start-up failure; every start or end of a run clears it.
    m_ui->lblUpdateStatus->setToolTip({});
    // Focus moves to Cancel while running; at the end it returns to Update only if it sat on the
    // now disabled Cancel or nowhere, so focus the user moved elsewhere stays.
    if (running)
        m_ui->cmdCancelUpdate->setFocus();
    else if (m_ui->cmdCancelUpdate->hasFocus() || !focusWidget())
        m_ui->cmdUpdate->setFocus();
}

void ExchangeWindow::useDownloaded(const DownloadedRates &rates)
{
    showUpdateRunning(false);
    // Only a successful download is noted in the settings, with today's date; a failed or
    // cancelled one is not.
    if (m_settingsFile)
        updatesettings::noteUpdate(*m_settingsFile, QDate::currentDate());
    // The history first, so that the chart is there when the new pair is shown.
    if (rates.history)
        setHistory(*rates.history, rates.historyFile);
    // The status below reads m_table after useRates, so the date it shows is the downloaded
    // table's.
    useRates(rates.table, tr("The downloaded rates are in use"));
    //: %1 is the time of the update, %2 the date of the downloaded rates.
    showAnswer(m_ui->lblUpdateStatus, tr("Updated at %1: rates of %2.")
                                          .arg(m_locale.toString(QTime::currentTime(), QLocale::ShortFormat),
                                               m_locale.toString(m_table.date, QLocale::LongFormat)));
}

void ExchangeWindow::updateFailed(const QString &message)
{
    showUpdateRunning(false);
    // A failure of the quiet start-up update puts the reason in the status and its tool tip, with
    // no message box over the new window.
    if (m_updateReport == UpdateReport::Quiet) {
        showAnswer(m_ui->lblUpdateStatus, tr("The rates could not be updated at the start. %1").arg(message));
        m_ui->lblUpdateStatus->setToolTip(message);
        return;
    }
    showAnswer(m_ui->lblUpdateStatus, tr("The last update failed; the rates in use are unchanged."));
    showMessage(QStringLiteral("updateMessage"), tr("The rates were not updated.") + QStringLiteral("\n\n") +
                                                     message + QStringLiteral("\n\n") +
                                                     tr("The rates in use are unchanged."));
}

void ExchangeWindow::showAbout()
{
    // open() shows the box window-modal without blocking; it deletes itself when closed and shows
    // the about text as plain text, with the window's icon at 48 pixels.
    auto *box = new QMessageBox(QMessageBox::NoIcon, tr("About Exchange"),
                                conversion::aboutText(m_table, m_locale), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("aboutMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setIconPixmap(windowIcon().pixmap(48, 48));
    box->open();
}

void ExchangeWindow::showMessage(const QString &objectName, const QString &text)
{
    // Each message goes through the suite's failure report with only its text; the object name
    // tells the store, import and update messages apart.
    QMessageBox *box = reportFailure(this, Failure{{}, text}, messageTitle);
    box->setObjectName(objectName);
}
