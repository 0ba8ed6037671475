#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QList>
#include <QString>
#include <functional>

// The circle constant of the area, perimeter and circumference windows: the decimal
// 3.1416, not the full value of pi, so that answers come out as users have known them.
inline constexpr double circleConstant = 3.1416;

// One entry field of a formula: its objectName, its caption and the text typed into it.
struct LengthEntry {
    QString field;
    QString caption;
    QString text;
};

// Reads every entry as the table says, leniently in every window that uses it (an
// empty field counts 0, a negative value is used as it is), applies the formula to the values in entry order
// and writes the result as plain number text into `answer`. Fails only when a reading or the result is beyond
// the double range.
Computation computeFromLengths(const FieldReadings &fields, const QList<LengthEntry> &entries,
                               const QString &answer,
                               const std::function<double(const QList<double> &)> &formula,
                               const RegionalSettings &settings);
