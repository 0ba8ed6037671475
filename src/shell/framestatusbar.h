#pragma once

#include <QDateTime>
#include <QLocale>
#include <QStatusBar>
#include <functional>

class QLabel;

// The frame's status bar `sbStatusBar`: the fixed text "Status Bar", today's date and
// the time in the locale's short forms. It keeps the date and time current itself;
// nothing else writes to it.
class FrameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit FrameStatusBar(const QLocale &locale, QWidget *parent = nullptr,
                            Clock clock = &QDateTime::currentDateTime);

    // Rewrites the date and time panels from the clock.
    void refresh();

    static QString shortDate(const QDate &date, const QLocale &locale);
    static QString shortTime(const QTime &time, const QLocale &locale);

private:
    QLocale m_locale;
    Clock m_clock;
    QLabel *m_date;
    QLabel *m_time;
};
