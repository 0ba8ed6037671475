#pragma once

#include "core/numbers/regionalsettings.h"
#include "exchange/historystore.h"
#include "exchange/ratesdownload.h"
#include "exchange/ratestore.h"
#include "exchange/ratetable.h"
#include "suite/calculatorwindow.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <memory>

namespace Ui
{
class Exchange;
}
class QComboBox;
class QSettings;

// What the window is built from: the program passes the system's regional settings
// and the standard data location; tests pass their own.
struct ExchangeSetup {
    RegionalSettings settings;
    QLocale locale;                // dates
    QString ratesFilePath;         // where the user's rates are kept, the history beside them
    QString settingsFilePath = {}; // Exchange's settings (INI); empty: none are kept
};

// The converter `Exchange`: an amount, a "from" and a "to" currency with a swap
// button, the converted amount and the rate both ways, the date of the rates, and
// buttons to import a daily rates file, edit one rate, read about the program and
// close it. Every change of the amount or a currency converts again at once.
// "Update rates" (F5) downloads the day's rates and the 90-day history, of which a
// chart shows the chosen pair; the network is used only then, or once at the start
// when the user switched "Update once a day" on.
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
    const ratesfile::History &history() const { return m_history; }

    // Starts downloading the rates (F5). A failure is reported in a message box.
    void updateRates();
    void cancelUpdate();
    bool isUpdating() const { return m_download.isRunning(); }
    // For tests: the time a download may take (15 s by default).
    void setDownloadTimeout(std::chrono::milliseconds timeout) { m_download.setTimeout(timeout); }

    static inline const QString messageTitle = QStringLiteral("Exchange");

private:
    enum class Report { Inline, MessageBox };
    enum class UpdateReport { Quiet, MessageBox };
    void convert(Report report);
    void swapCurrencies();
    void chooseFileToImport();
    void editRate();
    void showAbout();
    // Puts a table in use: refills the currency lists, converts again and saves it;
    // `inUse` ("The imported rates are in use") begins the message if saving fails.
    void useRates(RateTable table, const QString &inUse);
    void fillCurrencies();
    void showHistory();
    void startUpdate(UpdateReport report);
    void showUpdateRunning(bool running);
    void useDownloaded(const DownloadedRates &rates);
    void updateFailed(const QString &message);
    void setHistory(ratesfile::History days, const QByteArray &file);
    QString currencyOf(const QComboBox *box) const;
    void showMessage(const QString &objectName, const QString &text);

    std::unique_ptr<Ui::Exchange> m_ui;
    const RegionalSettings m_settings;
    const QLocale m_locale;
    const RateStore m_store;
    const HistoryStore m_historyStore;
    std::unique_ptr<QSettings> m_settingsFile; // null: no settings kept
    RateTable m_table;
    ratesfile::History m_history;
    QString m_historyProblem; // why the kept history could not be read
    QNetworkAccessManager m_network;
    RatesDownload m_download;
    UpdateReport m_updateReport = UpdateReport::MessageBox;
    QString m_importFolder;
};
