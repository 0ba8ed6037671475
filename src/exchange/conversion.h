#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"
#include "exchange/ratetable.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <variant>

// The converter's computation: the amount entry and the two currency codes in, the
// texts of the answers out, as ordered writes plus an optional failure.
namespace conversion
{

// objectNames of the entry and the answers the computation writes.
inline const QString amountField = QStringLiteral("txtAmount");
inline const QString resultAnswer = QStringLiteral("lblResult");
inline const QString rateAnswer = QStringLiteral("lblRate");
inline const QString inverseRateAnswer = QStringLiteral("lblInverseRate");

// How the window reads the amount, and the rate dialog the rate typed by hand: both
// strictly, since a misread sum of money must stop the conversion.
inline const FieldReadings amountFields{{amountField, Reading::Strict}};
inline const FieldReadings rateFields{{QStringLiteral("txtRate"), Reading::Strict}};

struct Entries {
    QString amount; // read strictly in the regional format
    QString from;   // ISO codes
    QString to;
};

// Writes "1 EUR = 1.1794 USD" and "1 USD = 0.8478888 EUR" (7 significant digits),
// then the amount converted through the euro, amount / rate(from) x rate(to), as
// "117.94 USD" (fixed number text with 2 decimals). An empty amount converts to an
// empty result without a failure: there is nothing to report while a field is empty.
Computation convert(const Entries &entries, const RateTable &table, const RegionalSettings &settings);

// A rate typed by hand for one euro: a positive number in the regional format.
std::variant<double, Failure> readTypedRate(const QString &text, const QString &field,
                                            const RegionalSettings &settings);

// "Rates of Friday, February 6, 2026 (309 days old)", with the hand-set codes named.
QString ratesDateText(const RateTable &table, const QDate &today, const QLocale &locale,
                      const RegionalSettings &settings);

// The body of "About Exchange": what the program does, where its rates come from and
// of which day they are.
QString aboutText(const RateTable &table, const QLocale &locale);

} // namespace conversion
