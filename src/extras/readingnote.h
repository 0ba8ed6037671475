#pragma once

#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>
#include <optional>

// What a field's text will be read as, where that is probably not what the user
// meant: "1,299 will be read as 1", "abc will be read as 0", "not a number: Compute
// will stop here". Empty for a number that reads as typed and for an empty field.
// It only describes the reading; the reading itself is the window's.
std::optional<QString> readingNote(const QString &text, Reading reading, const RegionalSettings &settings);
