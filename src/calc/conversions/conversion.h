#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>
#include <optional>

// One conversion of an option-driven converter: the entry's lenient reading multiplied
// or divided by a constant, then an offset added, written as plain number text or as
// fixed number text.
struct Conversion {
    enum class Step { Multiply, Divide };

    Step step = Step::Multiply;
    double constant = 1;
    double offset = 0;
    std::optional<int> decimals; // empty: plain number text
};

// The converter's entry field and answer label, by objectName.
struct ConverterFields {
    QString entry;
    QString answer;
};

// How the conversion windows read their one entry.
inline const FieldReadings conversionFields{
    {QStringLiteral("Text1"), Reading::Lenient},
};

// Reads the entry text leniently, converts it and writes the answer. Fails, writing
// nothing, when the number or the answer is beyond the double range.
Computation convert(const Conversion &conversion, const QString &entryText, const ConverterFields &fields,
                    const RegionalSettings &settings);
