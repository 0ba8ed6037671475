#pragma once

#include "tape/taperecord.h"

#include <QList>
#include <QString>

// The kept tape on disk: one JSON file of records, oldest first, replaced as a whole
// by an atomic write, so that a crash leaves the old file or the new one, never half.
namespace tapestore
{

struct Loaded {
    QList<TapeRecord> records;
    QString error; // why the file could not be read; a missing file is no error
};

Loaded load(const QString &path);

// Empty on success, else why the file could not be written.
QString save(const QString &path, const QList<TapeRecord> &records);

} // namespace tapestore
