/*
 * Turns a history of daily per-euro rate tables into the rate of one currency pair for each day,
 * and into a sentence that describes that series. pairSeries walks the days in the order it is
 * given, so the points keep the history's order. high() and low() scan all the points. describe
 * picks out the first, last, high and low points, and formats dates with the locale and rates with
 * valueText.
 */
#include "exchange/ratehistory.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ratehistory
{

Point Series::high() const
{
    // max_element keeps the first of equal values, which is why a tie gives the earliest day. It
    // needs at least one point.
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
        // Both rates are per euro, so dividing gives units of `to` per unit of `from`. With USD
        // 1.18 and GBP 0.87, GBP to USD is 1.18 / 0.87 ≈ 1.356. A zero from-rate would give
        // infinity, which the check below drops.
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
    //: A pair of currency codes: "EUR to USD".
    const QString pair = QCoreApplication::translate("RateHistory", "%1 to %2").arg(series.from, series.to);
    // The empty and single-point cases return first, because the percentage below needs two points
    // and a nonzero first value.
    if (series.points.isEmpty())
        return QCoreApplication::translate("RateHistory", "%1: no day of the history holds both currencies.")
            .arg(pair);
    auto date = [&locale](const QDate &day) { return locale.toString(day, QLocale::LongFormat); };
    auto value = [&settings](double number) { return valueText(number, settings); };
    const Point first = series.first();
    const Point last = series.last();
    if (series.points.size() == 1)
        return QCoreApplication::translate("RateHistory", "%1: one day, %2, at %3.")
            .arg(pair, date(first.date), value(first.value));

    // A change that rounds to 0.0% is no trend a reader could see in the line.
    const double change = (last.value - first.value) / first.value * 100;
    // The sign is dropped because "rose" or "fell" carries it. From 1.16 to 1.1845, change =
    // 0.0245 / 1.16 × 100 ≈ 2.11, which is shown as "rose 2.1%".
    const QString percent = numbers::fixedText(std::fabs(change), 1, settings) + QLatin1Char('%');
    QString trend;
    // Below 0.05 the change prints as 0.0% with one decimal, so it is worded as level. A change of
    // -0.03 gives "stayed level", not "fell 0.0%".
    if (std::fabs(change) < 0.05)
        //: Fills %5 of "%1, %2 days from %3 to %4: %5, from %6 to %7." (the rate's trend).
        trend = QCoreApplication::translate("RateHistory", "stayed level");
    else
        trend = (change > 0 ? QCoreApplication::translate("RateHistory", "rose %1")
                            : QCoreApplication::translate("RateHistory", "fell %1"))
                    .arg(percent);
    //: %1 the pair, %2 the number of days, %3 and %4 the first and last date, %5 the trend,
    //: %6 and %7 the first and last rate.
    return QCoreApplication::translate("RateHistory", "%1, %2 days from %3 to %4: %5, from %6 to %7.")
               .arg(pair, QString::number(series.points.size()), date(first.date), date(last.date), trend,
                    value(first.value), value(last.value)) +
           QCoreApplication::translate("RateHistory", " High %1 on %2; low %3 on %4.")
               .arg(value(series.high().value), date(series.high().date), value(series.low().value),
                    date(series.low().date));
}

} // namespace ratehistory
