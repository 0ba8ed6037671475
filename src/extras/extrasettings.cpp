/*
 * Reads and writes the tape, keep-tape, answer-action and read-marker switches in the settings
 * store's "Extras" group, one boolean key each.
 */
#include "extras/extrasettings.h"

#include <QSettings>

namespace
{

const QString group = QStringLiteral("Extras");
const QString tapeKey = QStringLiteral("Tape");
const QString keepTapeKey = QStringLiteral("KeepTape");
const QString answerActionsKey = QStringLiteral("AnswerActions");
const QString readMarkersKey = QStringLiteral("ReadMarkers");

} // namespace

ExtraSettings ExtraSettings::read(QSettings &store)
{
    // Each missing key falls back to the value of a default-constructed ExtraSettings, so a fresh
    // store gives the declared defaults.
    const ExtraSettings defaults;
    ExtraSettings settings;
    // Every beginGroup() is matched by endGroup(), so the store's other groups are left as they
    // were found.
    store.beginGroup(group);
    settings.tape = store.value(tapeKey, defaults.tape).toBool();
    settings.keepTape = store.value(keepTapeKey, defaults.keepTape).toBool();
    settings.answerActions = store.value(answerActionsKey, defaults.answerActions).toBool();
    settings.readMarkers = store.value(readMarkersKey, defaults.readMarkers).toBool();
    store.endGroup();
    return settings;
}

void ExtraSettings::write(QSettings &store) const
{
    store.beginGroup(group);
    store.setValue(tapeKey, tape);
    store.setValue(keepTapeKey, keepTape);
    store.setValue(answerActionsKey, answerActions);
    store.setValue(readMarkersKey, readMarkers);
    store.endGroup();
    // sync() writes the store out at once, rather than leaving it to whenever QSettings would
    // otherwise do so.
    store.sync();
}
