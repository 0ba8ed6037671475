#pragma once

#include <QLocale>
#include <QString>

// What the number rules need to know of the user's regional format. Built once
// by the shell from the system locale and handed down; tests build their own.
struct RegionalSettings {
    QString decimalSeparator;        // "." or ","
    QString groupSeparator;          // "," or "." or a blank
    int groupSize = 3;               // digits per group before the separator
    QString negativeSign;            // "-"
    QString currencySymbol;          // "$", "€"
    bool currencySymbolFirst = true; // "$5.00" versus "5,00 €"
    bool currencySpaced = false;     // a blank between amount and symbol
    int currencyDecimals = 2;
    bool currencyNegativeInParentheses = false; // "($5.00)" versus "-5,00 €"
    QString currencyPositivePattern;            // how the locale writes 1 as currency, e.g. "$1.00"
    QString currencyNegativePattern;            // how the locale writes -1 as currency, e.g. "($1.00)"

    bool operator==(const RegionalSettings &) const = default;

    static RegionalSettings fromLocale(const QLocale &locale);
    // The locale the running program works in: the system's, or United States where
    // the system's is the neutral C/POSIX locale with no regional data.
    static QLocale effectiveLocale(const QLocale &systemLocale);
    // The running program's settings: the given system locale, or United States
    // settings where that is the neutral C/POSIX locale with no regional data.
    static RegionalSettings forSystemLocale(const QLocale &systemLocale);
};
