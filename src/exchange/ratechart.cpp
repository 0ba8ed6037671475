/*
 * Draws a rate history as a line chart, or a text in its place. setSeries keeps a series and
 * builds its labels once (the pair with its day count, the high, the low, and the first and last
 * day), while showText drops the series for a message. Both set the accessible description and ask
 * for a repaint, and paintEvent draws from whichever of the two was called last.
 */
#include "exchange/ratechart.h"

#include "suite/calculatorwindow.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

constexpr int margin = 6;
constexpr qreal markRadius = 2.5;

} // namespace

RateChart::RateChart(QWidget *parent) : QWidget(parent)
{
    setFont(calcwindow::suiteFont(calcwindow::Weight::Regular));
    setAccessibleName(tr("Rate history"));
    setFocusPolicy(Qt::TabFocus); // so that a screen reader can reach the description
}

void RateChart::setSeries(ratehistory::Series series, const RegionalSettings &settings, const QLocale &locale,
                          const QString &description)
{
    m_series = std::move(series);
    // With an empty series no labels are built and no text is kept, so the chart paints blank.
    m_text.clear();
    if (!m_series.points.isEmpty()) {
        auto labelled = [&](const ratehistory::Point &point) -> QString {
            return ratehistory::valueText(point.value, settings) + QStringLiteral("  ") +
                   locale.toString(point.date, QLocale::ShortFormat);
        };
        m_pair = tr("%1 \u2192 %2, %3 days")
                     .arg(m_series.from, m_series.to, QString::number(m_series.points.size()));
        m_high = tr("high %1").arg(ratehistory::valueText(m_series.high().value, settings));
        m_low = tr("low %1").arg(ratehistory::valueText(m_series.low().value, settings));
        m_first = labelled(m_series.first());
        m_last = labelled(m_series.last());
    }
    setAccessibleDescription(description);
    update();
}

void RateChart::showText(const QString &text)
{
    m_series = {};
    m_text = text;
    setAccessibleDescription(text);
    update();
}

void RateChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.base());
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(colours.color(QPalette::Text));

    // The inner box keeps 6 pixels at the sides and 3 at top and bottom; the five labels sit in
    // its corners and at its bottom centre.
    const QRect inner = rect().adjusted(margin, margin / 2, -margin, -margin / 2);
    if (m_series.points.isEmpty()) {
        painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, m_text);
        return;
    }

    const int lineHeight = fontMetrics().height();
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, m_pair);
    painter.drawText(inner, Qt::AlignRight | Qt::AlignTop, m_high);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, m_first);
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom, m_low);
    painter.drawText(inner, Qt::AlignRight | Qt::AlignBottom, m_last);

    // The plot leaves one text line above and below for the labels, plus the mark radius on every
    // side so marks at the extremes stay whole.
    const QRectF plot =
        QRectF(inner).adjusted(markRadius, lineHeight + markRadius, -markRadius, -lineHeight - markRadius);
    const double high = m_series.high().value;
    const double low = m_series.low().value;
    const qsizetype count = m_series.points.size();
    // Days are spaced evenly (the bank publishes on working days only); a level line
    // sits in the middle.
    auto at = [&](qsizetype index) {
        // Example: with 5 points, index 2 lies at 2/4 of the width; a value of 1.10 between a low
        // of 1.00 and a high of 1.20 gives a share of 0.5, half way up. A single point sits at the
        // centre.
        const double x =
            count > 1 ? plot.left() + plot.width() * double(index) / double(count - 1) : plot.center().x();
        const double share = high > low ? (m_series.points.at(index).value - low) / (high - low) : 0.5;
        return QPointF(x, plot.bottom() - share * plot.height());
    };
    QPainterPath line;
    line.moveTo(at(0));
    for (qsizetype i = 1; i < count; ++i)
        line.lineTo(at(i));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.color(QPalette::Highlight), 1.5));
    painter.drawPath(line);

    painter.setBrush(colours.color(QPalette::Text));
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < count; ++i) {
        const double value = m_series.points.at(i).value;
        // Exact comparison marks every point equal to the high or the low, so tied days get
        // several marks and a level series marks all of them.
        if (value == high || value == low)
            painter.drawEllipse(at(i), markRadius, markRadius);
    }
}
