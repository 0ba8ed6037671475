#include "shell/framestatusbar.h"

#include "suite/twips.h"

#include <QLabel>
#include <QTimer>

namespace
{

QLabel *addPanel(QStatusBar *bar, const QString &name, int widthTwips, int stretch, const QString &text = {})
{
    auto *panel = new QLabel(text, bar);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(twips(widthTwips));
    panel->setContentsMargins(2, 0, 2, 0);
    bar->addPermanentWidget(panel, stretch);
    return panel;
}

} // namespace

FrameStatusBar::FrameStatusBar(const QLocale &locale, QWidget *parent, Clock clock)
    : QStatusBar(parent), m_locale(locale), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("sbStatusBar"));
    setSizeGripEnabled(false);
    setFixedHeight(twips(270));
    // The first panel takes what is left when the frame is wider than at start; the
    // date and time keep their widths.
    addPanel(this, QStringLiteral("sbStatusText"), 6645, 1, tr("Status Bar"));
    m_date = addPanel(this, QStringLiteral("sbStatusDate"), 1440, 0);
    m_time = addPanel(this, QStringLiteral("sbStatusTime"), 1440, 0);
    refresh();

    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &FrameStatusBar::refresh);
    timer->start(1000);
}

void FrameStatusBar::refresh()
{
    const QDateTime now = m_clock();
    const QString date = shortDate(now.date(), m_locale);
    const QString time = shortTime(now.time(), m_locale);
    if (m_date->text() != date)
        m_date->setText(date);
    if (m_time->text() != time)
        m_time->setText(time);
}

QString FrameStatusBar::shortDate(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString FrameStatusBar::shortTime(const QTime &time, const QLocale &locale)
{
    // Some locale data separates the time from "AM"/"PM" with a narrow no-break space;
    // an ordinary blank reads the same and fits the narrow panel.
    QString text = locale.toString(time, QLocale::ShortFormat);
    text.replace(QChar(0x202F), QLatin1Char(' '));
    return text;
}
