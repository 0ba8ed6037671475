#pragma once

#include <QRect>

class QSettings;
struct RegionalSettings;

// The frame's placement as it is written when the frame closes: its outer edges and
// size in twips, in screen coordinates. Written only; nothing in the suite reads it.
namespace placement
{

// Group "Settings", keys "MainLeft", "MainTop", "MainWidth", "MainHeight", each the
// single-precision plain number text of the value. A store that cannot be written is
// left as it is: closing the frame goes on regardless.
void write(QSettings &store, const QRect &frameTwips, const RegionalSettings &settings);

// The store of the suite's settings: application "Quorvi", organisation "Quorvi".
QString organizationName();
QString applicationName();

} // namespace placement
