/*
 * Builds the Edit Rate dialog from its designer form, fills the currency box from a copy of the
 * rate table, and keeps the rate field in step with the selected currency. Each box item stores
 * its code as item data, so currency() and showRateOf read the code and not the shown text. OK
 * goes through confirm(), which parses the typed text with the regional settings and accepts only
 * when that succeeds. Cancel rejects, and rate() then still returns its initial 0.
 */
#include "exchange/rateeditdialog.h"

#include "core/numbers/numberrules.h"
#include "exchange/conversion.h"
#include "exchange/currencies.h"
#include "suite/calculatorwindow.h"
#include "ui_rateeditdialog.h"

#include <QIcon>

using namespace calcwindow;

RateEditDialog::RateEditDialog(const RateTable &table, const QString &currency,
                               const RegionalSettings &settings, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::dlgEditRate>()), m_table(table), m_settings(settings)
{
    m_ui->setupUi(this);
    // Locks the dialog at the size the form gave it after setupUi, so it cannot be resized.
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/icons/quorvi.png")));
    makeCaption(m_ui->Label1);
    makeCaption(m_ui->Label2);
    makeCaption(m_ui->Label3, Weight::Regular);
    makeCaption(m_ui->lblCode, Weight::Regular);
    makeEntry(m_ui->txtRate, m_ui->Label2, conversion::rateFields);
    m_ui->Label1->setBuddy(m_ui->cboCurrency);
    m_ui->cboCurrency->setFont(suiteFont(Weight::Regular));
    m_ui->cboCurrency->setAccessibleName(tr("Currency"));
    for (QPushButton *button : {m_ui->cmdOK, m_ui->cmdCancel})
        makeGraphicalButton(button);
    m_ui->cmdOK->setDefault(true);

    for (auto it = table.rates.constBegin(); it != table.rates.constEnd(); ++it)
        m_ui->cboCurrency->addItem(it.key() + QStringLiteral("  ") + exchange::currencyName(it.key()),
                                   it.key());
    // findData gives -1 for a code that is not in the table, and the first entry is chosen
    // instead.
    const int chosen = m_ui->cboCurrency->findData(currency);
    m_ui->cboCurrency->setCurrentIndex(chosen >= 0 ? chosen : 0);
    // Called directly because the current index is set before the connect below, so no signal
    // brings the first selection to showRateOf.
    showRateOf(m_ui->cboCurrency->currentIndex());

    connect(m_ui->cboCurrency, &QComboBox::currentIndexChanged, this, &RateEditDialog::showRateOf);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &RateEditDialog::confirm);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

RateEditDialog::~RateEditDialog() = default;

QString RateEditDialog::currency() const
{
    return m_ui->cboCurrency->currentData().toString();
}

void RateEditDialog::showRateOf(int index)
{
    const QString code = m_ui->cboCurrency->itemData(index).toString();
    m_ui->lblCode->setText(code);
    const std::optional<double> rate = m_table.rate(code);
    // A code without a rate leaves the field empty. Selecting all the text lets the first
    // keystroke replace the rate that is shown.
    m_ui->txtRate->setText(rate ? numbers::plainText(*rate, m_settings) : QString());
    m_ui->txtRate->selectAll();
}

void RateEditDialog::confirm()
{
    const auto typed =
        conversion::readTypedRate(m_ui->txtRate->text(), m_ui->txtRate->objectName(), m_settings);
    // On a failure the message is shown and the dialog stays open, with m_rate unchanged.
    if (const auto *failure = std::get_if<Failure>(&typed)) {
        reportFailure(this, *failure, QStringLiteral("Exchange"));
        return;
    }
    m_rate = std::get<double>(typed);
    accept();
}
