#include "shell/frameplacement.h"

#include "core/numbers/numberrules.h"

#include <QSettings>

namespace placement
{

void write(QSettings &store, const QRect &frameTwips, const RegionalSettings &settings)
{
    // Single-precision texts: the values are whole twips, so each text is a whole number.
    const auto text = [&settings](int value) { return numbers::plainText(value, settings, 7); };
    store.beginGroup(QStringLiteral("Settings"));
    store.setValue(QStringLiteral("MainLeft"), text(frameTwips.left()));
    store.setValue(QStringLiteral("MainTop"), text(frameTwips.top()));
    store.setValue(QStringLiteral("MainWidth"), text(frameTwips.width()));
    store.setValue(QStringLiteral("MainHeight"), text(frameTwips.height()));
    store.endGroup();
    store.sync(); // a failed write shows in status(); there is no one to tell
}

QString organizationName()
{
    return QStringLiteral("Quorvi");
}
QString applicationName()
{
    return QStringLiteral("Quorvi");
}

} // namespace placement
