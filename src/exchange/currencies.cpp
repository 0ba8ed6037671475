#include "exchange/currencies.h"

#include <QCoreApplication>

#include <array>

namespace exchange
{
namespace
{

struct Currency {
    const char16_t *code;
    const char *name; // English; translated when shown
};

// Today's reference currencies, then those the euro or a new code has replaced, so
// that an old daily file can still be read.
constexpr std::array currencies{
    Currency{u"EUR", QT_TRANSLATE_NOOP("Currencies", "Euro")},
    Currency{u"USD", QT_TRANSLATE_NOOP("Currencies", "US dollar")},
    Currency{u"JPY", QT_TRANSLATE_NOOP("Currencies", "Japanese yen")},
    Currency{u"CZK", QT_TRANSLATE_NOOP("Currencies", "Czech koruna")},
    Currency{u"DKK", QT_TRANSLATE_NOOP("Currencies", "Danish krone")},
    Currency{u"GBP", QT_TRANSLATE_NOOP("Currencies", "Pound sterling")},
    Currency{u"HUF", QT_TRANSLATE_NOOP("Currencies", "Hungarian forint")},
    Currency{u"PLN", QT_TRANSLATE_NOOP("Currencies", "Polish zloty")},
    Currency{u"RON", QT_TRANSLATE_NOOP("Currencies", "Romanian leu")},
    Currency{u"SEK", QT_TRANSLATE_NOOP("Currencies", "Swedish krona")},
    Currency{u"CHF", QT_TRANSLATE_NOOP("Currencies", "Swiss franc")},
    Currency{u"ISK", QT_TRANSLATE_NOOP("Currencies", "Icelandic krona")},
    Currency{u"NOK", QT_TRANSLATE_NOOP("Currencies", "Norwegian krone")},
    Currency{u"TRY", QT_TRANSLATE_NOOP("Currencies", "Turkish lira")},
    Currency{u"AUD", QT_TRANSLATE_NOOP("Currencies", "Australian dollar")},
    Currency{u"BRL", QT_TRANSLATE_NOOP("Currencies", "Brazilian real")},
    Currency{u"CAD", QT_TRANSLATE_NOOP("Currencies", "Canadian dollar")},
    Currency{u"CNY", QT_TRANSLATE_NOOP("Currencies", "Chinese yuan renminbi")},
    Currency{u"HKD", QT_TRANSLATE_NOOP("Currencies", "Hong Kong dollar")},
    Currency{u"IDR", QT_TRANSLATE_NOOP("Currencies", "Indonesian rupiah")},
    Currency{u"ILS", QT_TRANSLATE_NOOP("Currencies", "Israeli shekel")},
    Currency{u"INR", QT_TRANSLATE_NOOP("Currencies", "Indian rupee")},
    Currency{u"KRW", QT_TRANSLATE_NOOP("Currencies", "South Korean won")},
    Currency{u"MXN", QT_TRANSLATE_NOOP("Currencies", "Mexican peso")},
    Currency{u"MYR", QT_TRANSLATE_NOOP("Currencies", "Malaysian ringgit")},
    Currency{u"NZD", QT_TRANSLATE_NOOP("Currencies", "New Zealand dollar")},
    Currency{u"PHP", QT_TRANSLATE_NOOP("Currencies", "Philippine peso")},
    Currency{u"SGD", QT_TRANSLATE_NOOP("Currencies", "Singapore dollar")},
    Currency{u"THB", QT_TRANSLATE_NOOP("Currencies", "Thai baht")},
    Currency{u"ZAR", QT_TRANSLATE_NOOP("Currencies", "South African rand")},
    Currency{u"BGN", QT_TRANSLATE_NOOP("Currencies", "Bulgarian lev")},
    Currency{u"HRK", QT_TRANSLATE_NOOP("Currencies", "Croatian kuna")},
    Currency{u"RUB", QT_TRANSLATE_NOOP("Currencies", "Russian rouble")},
    Currency{u"CYP", QT_TRANSLATE_NOOP("Currencies", "Cyprus pound")},
    Currency{u"EEK", QT_TRANSLATE_NOOP("Currencies", "Estonian kroon")},
    Currency{u"LTL", QT_TRANSLATE_NOOP("Currencies", "Lithuanian litas")},
    Currency{u"LVL", QT_TRANSLATE_NOOP("Currencies", "Latvian lats")},
    Currency{u"MTL", QT_TRANSLATE_NOOP("Currencies", "Maltese lira")},
    Currency{u"SIT", QT_TRANSLATE_NOOP("Currencies", "Slovenian tolar")},
    Currency{u"SKK", QT_TRANSLATE_NOOP("Currencies", "Slovak koruna")},
    Currency{u"ROL", QT_TRANSLATE_NOOP("Currencies", "Romanian leu (old)")},
    Currency{u"TRL", QT_TRANSLATE_NOOP("Currencies", "Turkish lira (old)")},
};

} // namespace

bool isKnownCurrency(const QString &code)
{
    return !currencyName(code).isEmpty();
}

QString currencyName(const QString &code)
{
    for (const Currency &currency : currencies) {
        if (code == QStringView(currency.code))
            return QCoreApplication::translate("Currencies", currency.name);
    }
    return {};
}

} // namespace exchange
