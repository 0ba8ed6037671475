#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// One day's euro reference rates: how many units of each currency one euro buys.
// Every conversion goes through the euro, so the table needs no other pairs.
struct RateTable {
    QDate date;                  // the day the rates were published for
    QMap<QString, double> rates; // per euro, by ISO code; the euro itself is implicit
    QStringList setByHand;       // codes whose rate the user typed in, in the order typed
    QString origin;              // the file name it was imported from; empty: shipped

    // Units of the currency per euro: 1 for the euro, empty for a code not in the table.
    std::optional<double> rate(const QString &code) const;
    // The euro and every currency of the table, by code in alphabetical order.
    QStringList codes() const;

    bool operator==(const RateTable &) const = default;
};

namespace exchange
{

// Rates per euro outside this band belong to no currency: of those the bank has
// published, the dearest is about 0.4 per euro (the Maltese lira), the cheapest about
// two million (the old Turkish lira). The band leaves ample room either way and keeps
// conversions far from the ends of the number range.
constexpr double lowestRate = 1e-6;
constexpr double highestRate = 1e9;

constexpr bool isPlausibleRate(double rate)
{
    return rate >= lowestRate && rate <= highestRate;
}

} // namespace exchange
