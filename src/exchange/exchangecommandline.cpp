#include "exchange/exchangecommandline.h"

#include "exchange/historystore.h"
#include "exchange/ratesdownload.h"
#include "exchange/shippedrates.h"
#include "exchange/updatesettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTextStream>
#include <cstdio>

namespace
{

const QString updateName = QStringLiteral("update-rates");
const QString ratesUrlName = QStringLiteral("rates-url");
const QString historyUrlName = QStringLiteral("history-url");

} // namespace

bool ExchangeCommandLine::asksForNoWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all" ||
            argument == "-v" || argument == "--version" || argument == "--update-rates" ||
            argument.startsWith("--rates-url") || argument.startsWith("--history-url"))
            return true;
    }
    return false;
}

ExchangeCommandLine ExchangeCommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    //: The help text of "Exchange --help".
    parser.setApplicationDescription(QCoreApplication::translate(
        "ExchangeCommandLine",
        "Exchange: converts amounts between currencies with the euro foreign exchange reference rates "
        "of the European Central Bank.\n\n"
        "Where the rates come from: Exchange ships the rates of one day and keeps the rates you "
        "import, download or set by hand. It connects to the network only when you ask it to update: "
        "with \"Update rates\" (F5) in the window, with --update-rates, or once a day at the start if "
        "you switched that on in the window. It then downloads the bank's daily rates file and its "
        "90-day history file from the addresses of the settings ([Rates] DailyUrl and HistoryUrl in "
        "~/.config/Quorvi/Exchange.conf; the bank's own addresses by default), using the system's proxy "
        "settings, and sends nothing anywhere else. Addresses must be https://; plain http:// is "
        "allowed only on this computer (127.0.0.1, localhost)."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption update(
        updateName, QCoreApplication::translate(
                        "ExchangeCommandLine",
                        "Downloads the day's rates and the 90-day history without a window, keeps "
                        "them, prints the date of the rates now in use and exits with 0. On any "
                        "failure prints the reason, keeps the rates as they were and exits with 1."));
    const QCommandLineOption ratesUrl(
        ratesUrlName,
        QCoreApplication::translate(
            "ExchangeCommandLine",
            "With --update-rates: the daily rates from <url> instead of the settings' address. "
            "Alone (without --history-url) it updates the daily rates only."),
        //: The value's name in "--rates-url <url>".
        QCoreApplication::translate("ExchangeCommandLine", "url"));
    const QCommandLineOption historyUrl(
        historyUrlName,
        QCoreApplication::translate(
            "ExchangeCommandLine",
            "With --update-rates: the 90-day history from <url> instead of the settings' address."),
        QCoreApplication::translate("ExchangeCommandLine", "url"));
    parser.addOptions({update, ratesUrl, historyUrl});
    parser.process(arguments);

    ExchangeCommandLine result;
    result.updateRates = parser.isSet(update);
    if (!result.updateRates && (parser.isSet(ratesUrl) || parser.isSet(historyUrl))) {
        std::fputs(qPrintable(QCoreApplication::translate("ExchangeCommandLine",
                                                          "Exchange: --%1 and --%2 go with --%3.\n")
                                  .arg(ratesUrlName, historyUrlName, updateName)),
                   stderr);
        std::exit(2);
    }
    if (parser.isSet(ratesUrl))
        result.ratesUrl = QUrl(parser.value(ratesUrl));
    if (parser.isSet(historyUrl))
        result.historyUrl = QUrl(parser.value(historyUrl));
    return result;
}

int updateFromCommandLine(const ExchangeCommandLine &commandLine, const QString &ratesFilePath,
                          const QString &settingsFilePath)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    auto failWith = [&err](const QString &message) {
        err << QCoreApplication::translate("ExchangeCommandLine", "Exchange: the rates were not updated. %1")
                   .arg(message)
            << Qt::endl;
        return 1;
    };

    QSettings settings(settingsFilePath, QSettings::IniFormat);
    RatesSources sources = updatesettings::sources(settings);
    if (!commandLine.ratesUrl.isEmpty()) {
        sources.daily = commandLine.ratesUrl;
        sources.history = commandLine.historyUrl; // --rates-url alone: the daily rates only
    } else if (!commandLine.historyUrl.isEmpty()) {
        sources.history = commandLine.historyUrl;
    }

    const RateStore store(ratesFilePath);
    const StartingRates start = startingRates(store);
    if (!start.problem.isEmpty())
        err << QStringLiteral("Exchange: ") << start.problem << Qt::endl;

    QNetworkAccessManager network;
    RatesDownload download(&network);
    QEventLoop loop;
    int status = 1;
    QObject::connect(&download, &RatesDownload::failed, &loop, [&](const QString &message) {
        status = failWith(message);
        loop.quit();
    });
    QObject::connect(&download, &RatesDownload::succeeded, &loop, [&](const DownloadedRates &rates) {
        // The history first: if keeping it fails, the rates in use are still untouched.
        if (rates.history) {
            if (const QString problem =
                    HistoryStore(HistoryStore::besideRates(ratesFilePath)).save(rates.historyFile);
                !problem.isEmpty()) {
                status = failWith(
                    QCoreApplication::translate("ExchangeCommandLine", "The history could not be saved: %1")
                        .arg(problem));
                loop.quit();
                return;
            }
        }
        if (const QString problem = store.save(rates.table); !problem.isEmpty()) {
            status = failWith(
                QCoreApplication::translate("ExchangeCommandLine", "The rates could not be saved: %1")
                    .arg(problem));
            loop.quit();
            return;
        }
        updatesettings::noteUpdate(settings, QDate::currentDate());
        out << rates.table.date.toString(Qt::ISODate) << Qt::endl;
        status = 0;
        loop.quit();
    });
    download.start(sources, start.table.date);
    loop.exec();
    return status;
}
