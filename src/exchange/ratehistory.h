#pragma once

#include "core/numbers/regionalsettings.h"
#include "exchange/ratesfile.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

// The rate of one pair over the days held, as the window's chart draws it and its
// accessible description tells it.
namespace ratehistory
{

struct Point {
    QDate date;
    double value = 0; // units of `to` for one unit of `from`
    bool operator==(const Point &) const = default;
};

struct Series {
    QString from;
    QString to;
    QList<Point> points; // oldest first; empty when no day holds both currencies
    Point first() const { return points.first(); }
    Point last() const { return points.last(); }
    Point high() const; // the first day of the highest value
    Point low() const;  // the first day of the lowest value
};

// Each day that has both currencies gives a cross rate through the euro,
// rate(to) / rate(from); days without one of them are left out.
Series pairSeries(const ratesfile::History &days, const QString &from, const QString &to);

// Seven significant digits, as the window shows a rate.
QString valueText(double value, const RegionalSettings &settings);

// The trend in words: "EUR to USD, 64 days from ... to ...: rose 2.1%, from 1.16 to
// 1.1845. High 1.19 on ...; low 1.155 on ...".
QString describe(const Series &series, const QLocale &locale, const RegionalSettings &settings);

} // namespace ratehistory
