#pragma once

#include "exchange/ratesfile.h"

#include <QByteArray>
#include <QString>

// The bank's history file as last downloaded or imported, kept unchanged as
// "history.xml" beside the saved rates and read back with the same reader.
class HistoryStore
{
public:
    explicit HistoryStore(QString filePath);

    // "history.xml" in the folder of the saved rates.
    static QString besideRates(const QString &ratesFilePath);

    struct Loaded {
        ratesfile::History days; // empty: no history kept, or an unreadable one
        QString problem;         // why a kept file could not be used; empty if none
    };
    Loaded load() const;

    // Replaces the kept file atomically (savefile::write); returns why it could not, or
    // an empty text.
    QString save(const QByteArray &contents) const;

    const QString &filePath() const { return m_filePath; }

private:
    QString m_filePath;
};
