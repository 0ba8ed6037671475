#include "extras/taperecord.h"

#include <QCoreApplication>
#include <QStringList>

namespace taperecord
{

QString timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString text(const TapeRecord &record)
{
    QStringList lines{timeText(record.time) + QStringLiteral("  ") + record.title};
    for (const TapeField &entry : record.entries)
        lines << QStringLiteral("  ") + entry.caption + QStringLiteral(": ") + entry.text;
    for (const TapeField &answer : record.answers)
        lines << QStringLiteral("  = ") + answer.caption + QStringLiteral(": ") + answer.text;
    if (!record.failure.isEmpty())
        lines << QStringLiteral("  ") +
                     QCoreApplication::translate("TapeRecord", "Stopped: %1").arg(record.failure);
    return lines.join(QLatin1Char('\n'));
}

} // namespace taperecord
