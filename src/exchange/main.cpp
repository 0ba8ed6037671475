// Exchange, the suite's currency converter: a program of its own beside quorvi, with
// the suite's regional settings, number rules and look. It connects to the network
// only when the user asks for an update (see exchangecommandline.cpp's help text);
// otherwise its rates are the shipped table or those the user imported, downloaded or
// typed.
#include "exchange/exchangecommandline.h"
#include "exchange/exchangewindow.h"
#include "suite/fonts.h"
#include "suite/startupprobe.h"
#include "suite/translations.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QSettings>

namespace
{

// The user's rates live under <data location>/Quorvi/Exchange, the settings in
// <config location>/Quorvi/Exchange.conf.
void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Exchange"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVI_VERSION));
}

QString settingsFilePath()
{
    return QSettings(QStringLiteral("Quorvi"), QStringLiteral("Exchange")).fileName();
}

} // namespace

int main(int argc, char *argv[])
{
    if (ExchangeCommandLine::asksForNoWindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        const Translations translations({QStringLiteral("quorvi"), QStringLiteral("exchange")},
                                        QLocale::system().uiLanguages());
        nameTheProgram();
        const ExchangeCommandLine commandLine = ExchangeCommandLine::parse(QCoreApplication::arguments());
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return updateFromCommandLine(commandLine, RateStore::defaultFilePath(), settingsFilePath());
    }

    QApplication app(argc, argv);
    // Exchange uses the suite's window helpers, so the suite's catalog comes first.
    const Translations translations({QStringLiteral("quorvi"), QStringLiteral("exchange")},
                                    QLocale::system().uiLanguages());
    nameTheProgram();
    ExchangeCommandLine::parse(QCoreApplication::arguments()); // refuses unknown options
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // The desktop's entry and icon for Exchange, also on its window and in the task bar.
    QApplication::setDesktopFileName(QStringLiteral("org.quorvi.Exchange"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/exchange/exchange-32.png"));
    icon.addFile(QStringLiteral(":/exchange/exchange-64.png"));
    QApplication::setWindowIcon(icon);
    registerFontSubstitutes();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 9));

    const QLocale locale = RegionalSettings::effectiveLocale(QLocale::system());
    ExchangeWindow window(
        {RegionalSettings::fromLocale(locale), locale, RateStore::defaultFilePath(), settingsFilePath()});
    window.setWindowIcon(icon); // over the suite's icon that every calculator window gets
    window.show();
    StartupProbe::attachIfRequested(window.windowHandle());
    return app.exec();
}
