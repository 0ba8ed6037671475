// The window holds the table in use and hands the entry texts to the pure conversion
// (exchange/conversion.h), whose writes it shows. While the amount is being typed a
// bad one is only noted beside the field; pressing Enter or leaving the field reports
// it in a message box, as every calculator of the suite does.
#include "exchange/exchangewindow.h"

#include "exchange/conversion.h"
#include "exchange/currencies.h"
#include "exchange/rateeditdialog.h"
#include "exchange/ratesfile.h"
#include "exchange/shippedrates.h"
#include "ui_exchangewindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>

using namespace calcwindow;

ExchangeWindow::ExchangeWindow(ExchangeSetup setup, QWidget *parent)
    : CalculatorWindow(parent), m_ui(std::make_unique<Ui::Exchange>()), m_settings(std::move(setup.settings)),
      m_locale(setup.locale), m_store(std::move(setup.ratesFilePath)), m_importFolder(QDir::homePath())
{
    m_ui->setupUi(this);
    setUpCalculatorWindow(6750, 4350);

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
    makeFrameBox(m_ui->Label1);
    makeFrameBox(m_ui->Label5);
    for (QPushButton *button :
         {m_ui->cmdSwap, m_ui->cmdImport, m_ui->cmdEditRate, m_ui->cmdAbout, m_ui->cmdClose})
        makeGraphicalButton(button);

    StartingRates start = startingRates(m_store);
    m_table = std::move(start.table);
    fillCurrencies();
    convert(Report::Inline);
    if (!start.problem.isEmpty()) {
        // Shown once the window is up, over it.
        QMetaObject::invokeMethod(
            this, [this, problem = start.problem] { showMessage(QStringLiteral("storeMessage"), problem); },
            Qt::QueuedConnection);
    }

    connect(m_ui->txtAmount, &QLineEdit::textChanged, this, [this] { convert(Report::Inline); });
    connect(m_ui->txtAmount, &QLineEdit::editingFinished, this, [this] { convert(Report::MessageBox); });
    for (QComboBox *box : {m_ui->cboFrom, m_ui->cboTo})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { convert(Report::Inline); });
    connect(m_ui->cmdSwap, &QPushButton::clicked, this, &ExchangeWindow::swapCurrencies);
    connect(m_ui->cmdImport, &QPushButton::clicked, this, &ExchangeWindow::chooseFileToImport);
    connect(m_ui->cmdEditRate, &QPushButton::clicked, this, &ExchangeWindow::editRate);
    connect(m_ui->cmdAbout, &QPushButton::clicked, this, &ExchangeWindow::showAbout);
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &ExchangeWindow::showAbout);
}

ExchangeWindow::~ExchangeWindow()
{
    // The amount field loses the focus while the window is torn down and would report
    // "editing finished" to a window whose members are already gone.
    for (QWidget *control : std::initializer_list<QWidget *>{m_ui->txtAmount, m_ui->cboFrom, m_ui->cboTo})
        control->disconnect(this);
}

QString ExchangeWindow::currencyOf(const QComboBox *box) const
{
    return box->currentData().toString();
}

void ExchangeWindow::convert(Report report)
{
    const conversion::Entries entries{m_ui->txtAmount->text(), currencyOf(m_ui->cboFrom),
                                      currencyOf(m_ui->cboTo)};
    const Computation computation = conversion::convert(entries, m_table, m_settings);
    for (const Write &write : computation.writes) {
        if (auto *label = findChild<QLabel *>(write.target))
            showAnswer(label, write.text);
    }
    m_ui->lblAmountNote->setText(computation.failure ? computation.failure->message : QString());
    showAnswer(m_ui->lblRatesDate,
               conversion::ratesDateText(m_table, QDate::currentDate(), m_locale, m_settings));
    if (report == Report::MessageBox && computation.failure)
        reportFailure(this, *computation.failure, messageTitle);
}

void ExchangeWindow::swapCurrencies()
{
    const int from = m_ui->cboFrom->currentIndex();
    {
        // One conversion for the swap, not one for each list.
        const QSignalBlocker fromBlocker(m_ui->cboFrom);
        const QSignalBlocker toBlocker(m_ui->cboTo);
        m_ui->cboFrom->setCurrentIndex(m_ui->cboTo->currentIndex());
        m_ui->cboTo->setCurrentIndex(from);
    }
    convert(Report::Inline);
}

void ExchangeWindow::fillCurrencies()
{
    const QString from = currencyOf(m_ui->cboFrom);
    const QString to = currencyOf(m_ui->cboTo);
    const QStringList codes = m_table.codes();
    for (QComboBox *box : {m_ui->cboFrom, m_ui->cboTo}) {
        const QSignalBlocker blocker(box);
        box->clear();
        for (const QString &code : codes)
            box->addItem(code + QStringLiteral("  ") + exchange::currencyName(code), code);
    }
    // The same pair as before where the new table has it; else euros to dollars, or
    // to the first currency of the table.
    auto choose = [](QComboBox *box, const QString &wanted, const QString &fallback) {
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
    if (path.isEmpty())
        return;
    m_importFolder = QFileInfo(path).absolutePath();
    importFile(path);
}

void ExchangeWindow::importFile(const QString &path)
{
    ratesfile::Reading reading = ratesfile::readFile(path);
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
    const QString preselected = to != exchange::euro ? to : currencyOf(m_ui->cboFrom);
    auto *dialog = new RateEditDialog(m_table, preselected, m_settings, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        RateTable table = m_table;
        const QString code = dialog->currency();
        table.rates.insert(code, dialog->rate());
        table.setByHand.removeAll(code);
        table.setByHand.append(code);
        useRates(std::move(table), tr("The new rate is in use"));
    });
    dialog->open();
}

void ExchangeWindow::useRates(RateTable table, const QString &inUse)
{
    m_table = std::move(table);
    fillCurrencies();
    convert(Report::Inline);
    const QString problem = m_store.save(m_table);
    if (!problem.isEmpty())
        showMessage(QStringLiteral("storeMessage"),
                    tr("%1, but could not be saved for the next start:").arg(inUse) + QStringLiteral("\n\n") +
                        problem);
}

void ExchangeWindow::showAbout()
{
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
    QMessageBox *box = reportFailure(this, Failure{{}, text}, messageTitle);
    box->setObjectName(objectName);
}
