#pragma once

#include "suite/calculatorwindow.h"
#include "core/numbers/regionalsettings.h"
#include "exchange/ratestore.h"
#include "exchange/ratetable.h"

#include <QLocale>
#include <memory>

namespace Ui
{
class Exchange;
}
class QComboBox;

// What the window is built from: the program passes the system's regional settings
// and the standard data location; tests pass their own.
struct ExchangeSetup {
    RegionalSettings settings;
    QLocale locale;        // dates
    QString ratesFilePath; // where the user's rates are kept
};

// The converter `Exchange`: an amount, a "from" and a "to" currency with a swap
// button, the converted amount and the rate both ways, the date of the rates, and
// buttons to import a daily rates file, edit one rate, read about the program and
// close it. Every change of the amount or a currency converts again at once.
class ExchangeWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit ExchangeWindow(ExchangeSetup setup, QWidget *parent = nullptr);
    ~ExchangeWindow() override;

    // Reads a daily rates file and, if it is sound, puts it in use and saves it.
    // On any problem a message names it and the rates in use stay as they were.
    void importFile(const QString &path);
    const RateTable &rates() const { return m_table; }

    static inline const QString messageTitle = QStringLiteral("Exchange");

private:
    enum class Report { Inline, MessageBox };
    void convert(Report report);
    void swapCurrencies();
    void chooseFileToImport();
    void editRate();
    void showAbout();
    // Puts a table in use: refills the currency lists, converts again and saves it;
    // `inUse` ("The imported rates are in use") begins the message if saving fails.
    void useRates(RateTable table, const QString &inUse);
    void fillCurrencies();
    QString currencyOf(const QComboBox *box) const;
    void showMessage(const QString &objectName, const QString &text);

    std::unique_ptr<Ui::Exchange> m_ui;
    const RegionalSettings m_settings;
    const QLocale m_locale;
    const RateStore m_store;
    RateTable m_table;
    QString m_importFolder;
};
