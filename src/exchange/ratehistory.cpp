#include "exchange/ratehistory.h"

#include "core/numbers/numberrules.h"

#include <algorithm>
#include <cmath>

namespace ratehistory
{

Point Series::high() const
{
    return *std::max_element(points.cbegin(), points.cend(),
                             [](const Point &a, const Point &b) { return a.value < b.value; });
}

Point Series::low() const
{
    return *std::min_element(points.cbegin(), points.cend(),
                             [](const Point &a, const Point &b) { return a.value < b.value; });
}

Series pairSeries(const ratesfile::History &days, const QString &from, const QString &to)
{
    Series series{from, to, {}};
    for (const RateTable &day : days) {
        const std::optional<double> fromRate = day.rate(from);
        const std::optional<double> toRate = day.rate(to);
        if (!fromRate || !toRate)
            continue;
        const double value = *toRate / *fromRate;
        if (std::isfinite(value) && value > 0)
            series.points.append({day.date, value});
    }
    return series;
}

QString valueText(double value, const RegionalSettings &settings)
{
    return numbers::plainText(value, settings, 7);
}

QString describe(const Series &series, const QLocale &locale, const RegionalSettings &settings)
{
    const QString pair = series.from + QStringLiteral(" to ") + series.to;
    if (series.points.isEmpty())
        return pair + QStringLiteral(": no day of the history holds both currencies.");
    auto date = [&locale](const QDate &day) { return locale.toString(day, QLocale::LongFormat); };
    auto value = [&settings](double number) { return valueText(number, settings); };
    const Point first = series.first();
    const Point last = series.last();
    if (series.points.size() == 1)
        return pair + QStringLiteral(": one day, ") + date(first.date) + QStringLiteral(", at ") +
               value(first.value) + QLatin1Char('.');

    // A change that rounds to 0.0% is no trend a reader could see in the line.
    const double change = (last.value - first.value) / first.value * 100;
    const QString percent = numbers::fixedText(std::fabs(change), 1, settings) + QLatin1Char('%');
    QString trend;
    if (std::fabs(change) < 0.05)
        trend = QStringLiteral("stayed level");
    else
        trend = (change > 0 ? QStringLiteral("rose ") : QStringLiteral("fell ")) + percent;
    return pair + QStringLiteral(", %1 days from ").arg(series.points.size()) + date(first.date) +
           QStringLiteral(" to ") + date(last.date) + QStringLiteral(": ") + trend + QStringLiteral(", from ") +
           value(first.value) + QStringLiteral(" to ") + value(last.value) + QStringLiteral(". High ") +
           value(series.high().value) + QStringLiteral(" on ") + date(series.high().date) +
           QStringLiteral("; low ") + value(series.low().value) + QStringLiteral(" on ") +
           date(series.low().date) + QLatin1Char('.');
}

} // namespace ratehistory
