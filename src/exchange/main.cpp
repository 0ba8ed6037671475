// Exchange, the suite's currency converter: a program of its own beside quorvi, with
// the suite's regional settings, number rules and look. It never opens a network
// connection; its rates are the shipped table or those the user imported or typed.
#include "exchange/exchangewindow.h"
#include "suite/fonts.h"
#include "suite/startupprobe.h"
#include "suite/translations.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Exchange uses the suite's window helpers, so the suite's catalog comes first.
    const Translations translations({QStringLiteral("quorvi"), QStringLiteral("exchange")},
                                    QLocale::system().uiLanguages());
    // The user's rates live under <data location>/Quorvi/Exchange.
    QApplication::setApplicationName(QStringLiteral("Exchange"));
    QApplication::setOrganizationName(QStringLiteral("Quorvi"));
    registerFontSubstitutes();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 9));

    const QLocale locale = RegionalSettings::effectiveLocale(QLocale::system());
    ExchangeWindow window({RegionalSettings::fromLocale(locale), locale, RateStore::defaultFilePath()});
    window.show();
    StartupProbe::attachIfRequested(window.windowHandle());
    return app.exec();
}
