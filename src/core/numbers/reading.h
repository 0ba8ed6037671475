#pragma once

#include <QList>
#include <QString>

// How a field's text becomes a number: by the lenient or the strict number reading,
// or not at all (an expression, or digits that are not a decimal value).
enum class Reading { Lenient, Strict, None };

// What an answer measures, where its window says it is a length.
enum class LengthUnit { None, Inches, Feet };

// How a computation reads one of its entry fields. Each computation declares the table
// of its fields beside its compute function and reads every field through it
// (numbers::readField); its window makes the entries from the same table
// (calcwindow::makeEntry), so the read marker a field shows is the reading the
// computation uses.
struct FieldReading {
    QString field; // objectName of the entry field
    Reading reading;
};
using FieldReadings = QList<FieldReading>;

// The reading the table gives the field; Reading::None where the table does not list it.
inline Reading readingOf(const FieldReadings &fields, const QString &field)
{
    for (const FieldReading &entry : fields) {
        if (entry.field == field)
            return entry.reading;
    }
    return Reading::None;
}
