#pragma once

#include "extras/taperecord.h"

#include <QList>
#include <QString>

// Tape records as a document for print and PDF (Qt's rich-text subset of HTML): each
// record with its window's name, the time, every entry and every answer by its caption,
// and the failure where a step could not proceed.
namespace tapeprintout
{

enum class Layout {
    PagePerRecord, // a clean page for each calculation
    CompactList,   // one record after the other
};

// The records in the order given (the Tape window hands them oldest first).
QString html(const QList<TapeRecord> &records, Layout layout);

} // namespace tapeprintout
