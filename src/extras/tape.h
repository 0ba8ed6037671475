#pragma once

#include "extras/taperecord.h"

#include <QAbstractListModel>
#include <QList>

// The calculation tape: every computation of the calculator windows, at most
// maxRecords of them, the oldest dropped first. As a list model its rows run newest
// first, each shown as taperecord::text().
//
// For the session only by default. Kept, it lives in a file (tapestore.h): the stored
// records are read on first use (never at start) and come before the session's; each
// new record is added to the file at once, and the file is written anew when it has
// grown well past the cap and when the tape goes.
class Tape : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int maxRecords = 10000;
    // Records the file may hold beyond the cap before it is written anew.
    static constexpr int fileSlack = 1000;
    // Longer texts (a pasted page in an entry field) are cut to this many characters.
    static constexpr qsizetype maxFieldText = 1000;
    enum Role { TimeRole = Qt::UserRole + 1, WindowRole };

    explicit Tape(QObject *parent = nullptr);
    ~Tape() override;

    // Where the kept tape lives; empty where it cannot be kept.
    void setStoreFile(const QString &path);
    QString storeFile() const { return m_storeFile; }
    // Keeping on: the stored records join the tape on first use and the file then
    // holds them all. Off: the stored file is removed and the tape lives for the session.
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

    // Writes the kept file anew with the tape as it is. False, with the reason in
    // lastError(), when that fails.
    bool save();
    QString lastError() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    // A read or a write of the kept tape failed, or went well again.
    void lastErrorChanged();

private:
    bool storing() const { return m_kept && !m_storeFile.isEmpty(); }
    void setErrors(const QString &readError, const QString &writeError);

    QList<TapeRecord> m_records;
    QString m_storeFile;
    bool m_kept = false;
    bool m_loaded = false;
    bool m_fileCurrent = false; // the file holds exactly the records of the tape
    qsizetype m_fileLines = 0;  // record lines in the file
    QString m_readError;        // stays for the session: what was set aside
    QString m_writeError;       // until the next write goes well
};
