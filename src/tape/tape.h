#pragma once

#include "tape/taperecord.h"

#include <QAbstractListModel>
#include <QList>
#include <QTimer>

// The calculation tape: every computation of the calculator windows, at most
// maxRecords of them, the oldest dropped first. As a list model its rows run newest
// first, each shown as taperecord::text().
//
// For the session only by default. Kept, it lives in a file: the stored records are
// read on first use (never at start) and come before the session's, and every change
// is written soon after it happens and when the tape goes.
class Tape : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int maxRecords = 10000;
    // Longer texts (a pasted page in an entry field) are cut to this many characters.
    static constexpr qsizetype maxFieldText = 1000;
    enum Role { TimeRole = Qt::UserRole + 1, WindowRole };

    explicit Tape(QObject *parent = nullptr);
    ~Tape() override;

    // Where the kept tape lives; empty where it cannot be kept.
    void setStoreFile(const QString &path);
    QString storeFile() const { return m_storeFile; }
    // Keeping on: the stored records join the tape on first use. Off: the stored file
    // is removed and the tape lives for the session.
    void setKept(bool kept);
    bool isKept() const { return m_kept; }
    // Reads the stored records now if they have not been read yet.
    void loadKept();

    void append(TapeRecord record);
    void clear();
    // Oldest first.
    const QList<TapeRecord> &records() const { return m_records; }
    // By row: 0 is the newest.
    const TapeRecord &recordAt(int row) const;

    // Writes the kept tape now. False, with the reason in lastError(), when it fails.
    bool save();
    QString lastError() const { return m_lastError; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    // A read or a write of the kept tape failed, or went well again.
    void lastErrorChanged();

private:
    void scheduleSave();
    void setLastError(const QString &error);

    QList<TapeRecord> m_records;
    QString m_storeFile;
    bool m_kept = false;
    bool m_loaded = false;
    QTimer m_saveTimer;
    QString m_lastError;
};
