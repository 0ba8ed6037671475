#include "exchange/currencies.h"

#include <array>

namespace exchange
{
namespace
{

struct Currency {
    const char16_t *code;
    const char16_t *name;
};

// Today's reference currencies, then those the euro or a new code has replaced, so
// that an old daily file can still be read.
constexpr std::array currencies{
    Currency{u"EUR", u"Euro"},
    Currency{u"USD", u"US dollar"},
    Currency{u"JPY", u"Japanese yen"},
    Currency{u"CZK", u"Czech koruna"},
    Currency{u"DKK", u"Danish krone"},
    Currency{u"GBP", u"Pound sterling"},
    Currency{u"HUF", u"Hungarian forint"},
    Currency{u"PLN", u"Polish zloty"},
    Currency{u"RON", u"Romanian leu"},
    Currency{u"SEK", u"Swedish krona"},
    Currency{u"CHF", u"Swiss franc"},
    Currency{u"ISK", u"Icelandic krona"},
    Currency{u"NOK", u"Norwegian krone"},
    Currency{u"TRY", u"Turkish lira"},
    Currency{u"AUD", u"Australian dollar"},
    Currency{u"BRL", u"Brazilian real"},
    Currency{u"CAD", u"Canadian dollar"},
    Currency{u"CNY", u"Chinese yuan renminbi"},
    Currency{u"HKD", u"Hong Kong dollar"},
    Currency{u"IDR", u"Indonesian rupiah"},
    Currency{u"ILS", u"Israeli shekel"},
    Currency{u"INR", u"Indian rupee"},
    Currency{u"KRW", u"South Korean won"},
    Currency{u"MXN", u"Mexican peso"},
    Currency{u"MYR", u"Malaysian ringgit"},
    Currency{u"NZD", u"New Zealand dollar"},
    Currency{u"PHP", u"Philippine peso"},
    Currency{u"SGD", u"Singapore dollar"},
    Currency{u"THB", u"Thai baht"},
    Currency{u"ZAR", u"South African rand"},
    Currency{u"BGN", u"Bulgarian lev"},
    Currency{u"HRK", u"Croatian kuna"},
    Currency{u"RUB", u"Russian rouble"},
    Currency{u"CYP", u"Cyprus pound"},
    Currency{u"EEK", u"Estonian kroon"},
    Currency{u"LTL", u"Lithuanian litas"},
    Currency{u"LVL", u"Latvian lats"},
    Currency{u"MTL", u"Maltese lira"},
    Currency{u"SIT", u"Slovenian tolar"},
    Currency{u"SKK", u"Slovak koruna"},
    Currency{u"ROL", u"Romanian leu (old)"},
    Currency{u"TRL", u"Turkish lira (old)"},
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
            return QString::fromUtf16(currency.name);
    }
    return {};
}

} // namespace exchange
