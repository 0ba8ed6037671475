#pragma once

#include "exchange/ratehistory.h"

#include <QWidget>

// A small line chart of one pair over the days of the history: the pair and the high
// at the top, the first value, the low and the last value at the bottom, the high and
// low marked on the line. Drawn in the palette's colours, so it reads in light and dark
// themes. Without points it shows a text instead (how to get a history).
class RateChart : public QWidget
{
    Q_OBJECT

public:
    explicit RateChart(QWidget *parent = nullptr);

    // `description` is the accessible description: the trend in words.
    void setSeries(ratehistory::Series series, const RegionalSettings &settings, const QLocale &locale,
                   const QString &description);
    void showText(const QString &text);

    const ratehistory::Series &series() const { return m_series; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ratehistory::Series m_series;
    QString m_text; // shown when there are no points
    QString m_pair, m_high, m_low, m_first, m_last;
};
