#pragma once

// Shared by the tests of the pure computations: readable writes in failure output,
// a short way to write one, and the United States settings the tables pin.
#include "core/computation.h"
#include "core/numbers/regionalsettings.h"

#include <QTest>

using Writes = QList<Write>;
Q_DECLARE_METATYPE(Write)

// Lets a failed comparison show the write, found by argument-dependent lookup.
inline char *toString(const Write &write)
{
    return QTest::toString(write.target + QLatin1String(" <- \"") + write.text + QLatin1Char('"'));
}

inline Write w(const char *target, const char *text)
{
    return {QString::fromLatin1(target), QString::fromUtf8(text)};
}

inline RegionalSettings unitedStates()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}
