#pragma once

#include "calc/household/loanschedule.h"
#include "core/numbers/regionalsettings.h"

#include <QImage>
#include <QWidget>

class QPainter;

// The schedule as a chart: the balance and the interest paid so far, at the start and
// at the end of each year. Its accessible description says the same in words.
class ScheduleChart : public QWidget
{
    Q_OBJECT

public:
    explicit ScheduleChart(QWidget *parent = nullptr);

    void setSchedule(const LoanSchedule *schedule, double principal, const RegionalSettings *settings);

    // The chart drawn on a picture of that size, for print and PDF.
    QImage picture(QSize size) const;
    // The chart in words.
    static QString description(const LoanSchedule &schedule, double principal,
                               const RegionalSettings &settings);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void draw(QPainter &painter, const QRect &area) const;

    const LoanSchedule *m_schedule = nullptr;
    const RegionalSettings *m_settings = nullptr;
    double m_principal = 0;
};
