#include "extras/tape.h"

#include "extras/tapestore.h"

#include "core/unusedname.h"

#include <QFile>
#include <QSignalBlocker>

namespace
{

void limitText(QList<TapeField> &fields)
{
    for (TapeField &field : fields) {
        if (field.text.size() > Tape::maxFieldText)
            field.text = field.text.left(Tape::maxFieldText - 1) + QChar(0x2026); // an ellipsis
    }
}

} // namespace

Tape::Tape(QObject *parent) : QAbstractListModel(parent) {}

Tape::~Tape()
{
    // The session ends with a file of at most maxRecords records. A problem with it goes
    // to standard error only: the windows that would show it are being taken down, and
    // the extras that own this tape are half destroyed already.
    const QSignalBlocker quiet(this);
    if (storing() && m_loaded && (!m_fileCurrent || m_fileLines > maxRecords))
        save();
}

void Tape::setStoreFile(const QString &path)
{
    m_storeFile = path;
    m_loaded = false;
    m_fileCurrent = false;
}

void Tape::setKept(bool kept)
{
    if (kept == m_kept)
        return;
    m_kept = kept;
    m_loaded = false;
    m_fileCurrent = false;
    if (!kept && !m_storeFile.isEmpty())
        QFile::remove(m_storeFile);
    setErrors({}, {});
}

void Tape::loadKept()
{
    if (!storing() || m_loaded)
        return;
    m_loaded = true;
    tapestore::Loaded stored = tapestore::load(m_storeFile);
    const qsizetype passedOver = stored.lines - stored.records.size();
    if (!stored.error.isEmpty()) {
        // Kept aside rather than written over: the user may still want what is in it.
        const QString aside = unusedFileName(m_storeFile + QStringLiteral(".unreadable"));
        if (!aside.isEmpty() && QFile::rename(m_storeFile, aside))
            setErrors(
                tr("The kept tape could not be read (%1); it was kept aside as %2.").arg(stored.error, aside),
                m_writeError);
        else
            setErrors(tr("The kept tape could not be read (%1) nor set aside.").arg(stored.error),
                      m_writeError);
    } else if (passedOver > 0) {
        setErrors(
            passedOver == 1
                ? tr("1 record of the kept tape could not be read and was left out.")
                : tr("%1 records of the kept tape could not be read and were left out.").arg(passedOver),
            m_writeError);
    }
    // Records of this session from before keeping began are not in the file yet. Lines
    // that could not be read go with the next write, so that they are reported once.
    m_fileCurrent = m_records.isEmpty() && stored.error.isEmpty() && passedOver == 0;
    m_fileLines = stored.lines;
    if (stored.records.isEmpty())
        return;
    beginResetModel();
    m_records = stored.records + m_records;
    if (m_records.size() > maxRecords)
        m_records.remove(0, m_records.size() - maxRecords);
    endResetModel();
}

void Tape::append(TapeRecord record)
{
    loadKept();
    limitText(record.entries);
    limitText(record.answers);
    if (m_records.size() >= maxRecords) {
        // The oldest record is the last row.
        const int dropped = int(m_records.size()) - maxRecords + 1;
        beginRemoveRows({}, int(m_records.size()) - dropped, int(m_records.size()) - 1);
        m_records.remove(0, dropped);
        endRemoveRows();
    }
    beginInsertRows({}, 0, 0);
    m_records.append(std::move(record));
    endInsertRows();

    if (!storing())
        return;
    if (!m_fileCurrent || m_fileLines >= maxRecords + fileSlack) {
        save();
        return;
    }
    const QString error = tapestore::append(m_storeFile, m_records.back());
    ++m_fileLines;
    m_fileCurrent = error.isEmpty();
    setErrors(m_readError, error.isEmpty() ? QString() : tr("The tape could not be kept: %1").arg(error));
}

void Tape::clear()
{
    beginResetModel();
    m_records.clear();
    endResetModel();
    if (storing())
        save();
}

const TapeRecord &Tape::recordAt(int row) const
{
    return m_records.at(m_records.size() - 1 - row);
}

bool Tape::save()
{
    if (!storing())
        return true;
    loadKept(); // never write the session's records over stored ones not yet read
    const QString error = tapestore::rewrite(m_storeFile, m_records);
    m_fileCurrent = error.isEmpty();
    m_fileLines = m_records.size();
    setErrors(m_readError, error.isEmpty() ? QString() : tr("The tape could not be kept: %1").arg(error));
    return error.isEmpty();
}

QString Tape::lastError() const
{
    if (m_readError.isEmpty() || m_writeError.isEmpty())
        return m_readError + m_writeError;
    return m_readError + QLatin1Char(' ') + m_writeError;
}

void Tape::setErrors(const QString &readError, const QString &writeError)
{
    if (readError == m_readError && writeError == m_writeError)
        return;
    // Said on standard error too, once when it arises, for a tape whose window is closed.
    if (readError != m_readError && !readError.isEmpty())
        qWarning("%s", qUtf8Printable(readError));
    if (writeError != m_writeError && !writeError.isEmpty())
        qWarning("%s", qUtf8Printable(writeError));
    m_readError = readError;
    m_writeError = writeError;
    emit lastErrorChanged();
}

int Tape::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant Tape::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TapeRecord &record = recordAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return taperecord::text(record);
    case TimeRole:
        return record.time;
    case WindowRole:
        return record.window;
    default:
        return {};
    }
}
