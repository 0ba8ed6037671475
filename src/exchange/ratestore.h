#pragma once

#include "exchange/ratetable.h"

#include <QString>
#include <optional>

// The user's own rates (imported or typed in), kept in one JSON file in the user's
// data location. Saving replaces the file atomically, so a crash never leaves half a
// file; a file that cannot be read back is set aside, never overwritten unseen.
class RateStore
{
public:
    explicit RateStore(QString filePath);

    // The standard place: "rates.json" in the program's data location.
    static QString defaultFilePath();

    struct Loaded {
        std::optional<RateTable> table; // empty: no saved rates, or unreadable ones
        QString problem;                // why a saved file could not be used; empty if none
    };
    // Reads the saved rates. A damaged file is renamed aside (the problem says where to).
    Loaded load() const;

    // Writes the table; returns why it could not, or an empty text on success.
    QString save(const RateTable &table) const;

    const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};
