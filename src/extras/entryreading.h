#pragma once

#include "core/numbers/reading.h"

#include <optional>

class QAction;
class QLineEdit;

// An entry field's reading, as the window's computation reads it. With it the field
// shows, while the user types, a quiet marker and a tool tip where its text will not
// be read as the user probably means ("1,299 will be read as 1"), inside a frame whose
// read markers are on; the reading itself stays the window's. A dragged answer lands in
// the form this reading takes.
namespace calcwindow
{

void setEntryReading(QLineEdit *entry, Reading reading);

// The reading the entry was given, if any.
std::optional<Reading> entryReading(const QLineEdit *entry);

// The marker the entry shows now, or nullptr.
QAction *readMarker(const QLineEdit *entry);

} // namespace calcwindow
