#include "exchange/ratetable.h"

#include "exchange/currencies.h"

std::optional<double> RateTable::rate(const QString &code) const
{
    if (code == exchange::euro)
        return 1.0;
    const auto found = rates.constFind(code);
    if (found == rates.constEnd())
        return std::nullopt;
    return *found;
}

QStringList RateTable::codes() const
{
    QStringList all = rates.keys(); // QMap keeps them sorted
    const auto at = std::lower_bound(all.begin(), all.end(), exchange::euro);
    all.insert(at, exchange::euro);
    return all;
}
