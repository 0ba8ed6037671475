#include "exchange/updatesettings.h"

#include <QSettings>

namespace updatesettings
{
namespace
{

const QString dailyKey = QStringLiteral("Rates/DailyUrl");
const QString historyKey = QStringLiteral("Rates/HistoryUrl");
const QString updateDailyKey = QStringLiteral("Rates/UpdateDaily");
const QString lastUpdateKey = QStringLiteral("Rates/LastUpdate");

QUrl address(const QSettings &settings, const QString &key, const QUrl &fallback)
{
    if (!settings.contains(key))
        return fallback;
    return QUrl(settings.value(key).toString().trimmed());
}

} // namespace

RatesSources sources(const QSettings &settings)
{
    return {address(settings, dailyKey, RatesSources::bankDaily),
            address(settings, historyKey, RatesSources::bankHistory)};
}

bool updatesDaily(const QSettings &settings)
{
    return settings.value(updateDailyKey, false).toBool();
}

void setUpdatesDaily(QSettings &settings, bool on)
{
    settings.setValue(updateDailyKey, on);
}

bool dailyUpdateDue(const QSettings &settings, const QDate &today)
{
    const QDate last = QDate::fromString(settings.value(lastUpdateKey).toString(), Qt::ISODate);
    return updatesDaily(settings) && !(last.isValid() && last >= today);
}

void noteUpdate(QSettings &settings, const QDate &today)
{
    settings.setValue(lastUpdateKey, today.toString(Qt::ISODate));
}

} // namespace updatesettings
