#pragma once

#include "exchange/ratesdownload.h"

#include <QDate>
#include <QString>

class QSettings;

// Exchange's settings for updating its rates, in the group [Rates] of its settings
// file: DailyUrl and HistoryUrl (the bank's addresses when missing; an empty
// HistoryUrl downloads the daily rates only), UpdateDaily (update once a day at the
// start; off unless the user switched it on) and LastUpdate (the day of the last
// successful update).
namespace updatesettings
{

RatesSources sources(const QSettings &settings);
bool updatesDaily(const QSettings &settings);
void setUpdatesDaily(QSettings &settings, bool on);
// Whether the update at the start is due today: switched on and not yet done today.
bool dailyUpdateDue(const QSettings &settings, const QDate &today);
void noteUpdate(QSettings &settings, const QDate &today);

} // namespace updatesettings
