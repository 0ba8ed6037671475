// Year by year, from the schedule's totals: point 0 is the loan's start (the principal,
// no interest), point y the end of year y.
#include "calc/household/schedulechart.h"

#include "core/numbers/numberrules.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace
{

// These two colours are shared by the plotted lines and the legend.
const QColor balanceColour{0, 0, 128};  // navy, as the answers
const QColor interestColour{128, 0, 0}; // dark red, as the captions

struct Series {
    QList<double> balance;
    QList<double> interest; // paid so far
};

Series seriesOf(const LoanSchedule &schedule, double principal)
{
    // The leading principal and 0 make index y the end of year y. Interest is cumulative: yearly
    // interest of 100 and 80 gives 0, 100, 180.
    Series series{{principal}, {0}};
    for (const ScheduleTotals &year : schedule.years) {
        series.balance.append(year.balance);
        series.interest.append(series.interest.last() + year.interest);
    }
    return series;
}

} // namespace

ScheduleChart::ScheduleChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chartSchedule"));
    setAccessibleName(tr("Chart of the balance and the interest paid"));
    setMinimumSize(120, 100);
}

void ScheduleChart::setSchedule(const LoanSchedule *schedule, double principal,
                                const RegionalSettings *settings)
{
    // Only the pointers are kept, not copies, so the schedule and settings must stay alive while
    // the widget can paint. Passing null clears the chart.
    m_schedule = schedule;
    m_principal = principal;
    m_settings = settings;
    // The description is set only when both pointers are given, and update() schedules a repaint
    // through paintEvent.
    setAccessibleDescription(schedule && settings ? description(*schedule, principal, *settings) : QString());
    update();
}

QSize ScheduleChart::sizeHint() const
{
    return {320, 200};
}

QImage ScheduleChart::picture(QSize size) const
{
    // The picture uses a white background and the same draw() as the screen, so printed and shown
    // charts match.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, image.rect());
    return image;
}

QString ScheduleChart::description(const LoanSchedule &schedule, double principal,
                                   const RegionalSettings &settings)
{
    const Series series = seriesOf(schedule, principal);
    const auto money = [&](double amount) { return numbers::currencyText(amount, settings); };
    const qsizetype years = schedule.years.size();
    // The singular or plural sentence is chosen by the number of years. The first balance is the
    // principal from seriesOf.
    QString text = (years == 1 ? tr("Over %1 year the balance falls from %2 to %3 while the interest paid "
                                    "grows to %4.")
                               : tr("Over %1 years the balance falls from %2 to %3 while the interest paid "
                                    "grows to %4."))
                       .arg(QString::number(years), money(series.balance.first()),
                            money(series.balance.last()), money(series.interest.last()));
    // Only the first year where cumulative interest reaches the balance, having been below it at
    // the previous point, is reported. The loop index is also the year number.
    for (qsizetype year = 1; year < series.balance.size(); ++year) {
        if (series.interest.at(year) >= series.balance.at(year) &&
            series.interest.at(year - 1) < series.balance.at(year - 1)) {
            text += tr(" The interest paid passes the balance in year %1.").arg(year);
            break;
        }
    }
    return text;
}

void ScheduleChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    draw(painter, rect());
}

void ScheduleChart::draw(QPainter &painter, const QRect &area) const
{
    // Nothing is drawn without a schedule, settings or years. With no years, the divisor years at
    // the mapping below would be 0.
    if (!m_schedule || !m_settings || m_schedule->years.isEmpty())
        return;
    const Series series = seriesOf(*m_schedule, m_principal);
    const auto [lowBalance, highBalance] =
        std::minmax_element(series.balance.cbegin(), series.balance.cend());
    const auto [lowInterest, highInterest] =
        std::minmax_element(series.interest.cbegin(), series.interest.cend());
    // The range always includes 0, so the bottom of the axis is at or below zero. When all values
    // are 0, high becomes 1, which keeps high - low from being zero.
    const double low = std::min({0.0, *lowBalance, *lowInterest});
    double high = std::max({0.0, *highBalance, *highInterest});
    if (high == low)
        high = low + 1;

    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(painter.font());
    const int lineHeight = metrics.height();
    const QString highText = numbers::currencyText(high, *m_settings);
    const QString lowText = numbers::currencyText(low, *m_settings);
    // The left margin is the wider of the two axis labels plus 8 pixels.
    const int left =
        area.left() + std::max(metrics.horizontalAdvance(highText), metrics.horizontalAdvance(lowText)) + 8;
    // The plot leaves two text lines above for the legend, one line and 6 pixels below for the
    // year labels, and 24 pixels at the right.
    const QRect plot(QPoint(left, area.top() + lineHeight * 2),
                     QPoint(area.right() - 24, area.bottom() - lineHeight - 6));
    // When the area is too small, nothing is drawn at all, neither axes, labels nor lines.
    if (plot.width() < 10 || plot.height() < 10)
        return;

    const qsizetype years = series.balance.size() - 1;
    const auto at = [&](qsizetype year, double value) {
        // Screen y grows downward, so values are measured up from the bottom. With low 0, high
        // 1000 and a 200-pixel plot, 250 lies 50 pixels above the bottom.
        return QPointF(plot.left() + plot.width() * double(year) / double(years),
                       plot.bottom() - plot.height() * (value - low) / (high - low));
    };

    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The high and low amounts are right-aligned in the margin and centred on the top and bottom
    // of the plot.
    painter.drawText(QRect(area.left(), plot.top() - lineHeight / 2, left - area.left() - 4, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, highText);
    painter.drawText(QRect(area.left(), plot.bottom() - lineHeight / 2, left - area.left() - 4, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, lowText);
    const QString lastYear = tr("Year %1").arg(years);
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), lineHeight), Qt::AlignLeft,
                     QStringLiteral("0"));
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), lineHeight), Qt::AlignRight,
                     lastYear);

    const std::pair<const QList<double> *, QColor> lines[] = {{&series.balance, balanceColour},
                                                              {&series.interest, interestColour}};
    for (const auto &[values, colour] : lines) {
        // Both lines start at point 0 and take one vertex per year, so they share the same x
        // positions.
        QPainterPath path(at(0, values->first()));
        for (qsizetype year = 1; year <= years; ++year)
            path.lineTo(at(year, values->at(year)));
        painter.setPen(QPen(colour, 2));
        painter.drawPath(path);
    }

    // The legend, above the plot.
    int x = plot.left();
    const std::pair<QString, QColor> legend[] = {{tr("Balance"), balanceColour},
                                                 {tr("Interest paid"), interestColour}};
    for (const auto &[caption, colour] : legend) {
        const int y = area.top() + lineHeight / 2 + 2;
        painter.setPen(QPen(colour, 2));
        painter.drawLine(x, y, x + 16, y);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x + 20, y + metrics.ascent() / 2 - 1), caption);
        // Each legend entry takes a 16-pixel swatch, a 4-pixel gap, its caption and 16 pixels
        // before the next.
        x += 20 + metrics.horizontalAdvance(caption) + 16;
    }
}
