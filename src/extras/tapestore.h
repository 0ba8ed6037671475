#pragma once

#include "extras/taperecord.h"

#include <QList>
#include <QString>

// The kept tape on disk: a first line {"format": 1}, then one JSON record a line,
// oldest first. A computation adds its line at the end, which costs the same however
// long the tape is; a whole new file (after Clear, when keeping starts, or when the
// file has grown past the cap) replaces the old one atomically. A line cut short by a
// crash is passed over when the file is read; every other record stays.
namespace tapestore
{

struct Loaded {
    QList<TapeRecord> records;
    qsizetype lines = 0; // record lines in the file, those passed over included
    QString error;       // why the file could not be read; a missing file is no error
};

Loaded load(const QString &path);

// Each returns empty on success, else why the file could not be written.
QString rewrite(const QString &path, const QList<TapeRecord> &records);
QString append(const QString &path, const TapeRecord &record);

} // namespace tapestore
