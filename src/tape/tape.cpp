#include "tape/tape.h"

#include "tape/tapestore.h"

#include <QFile>

namespace
{

// Changes that come quickly one after another are written together.
constexpr int saveDelayMs = 1000;

void limitText(QList<TapeField> &fields)
{
    for (TapeField &field : fields) {
        if (field.text.size() > Tape::maxFieldText)
            field.text = field.text.left(Tape::maxFieldText - 1) + QChar(0x2026); // an ellipsis
    }
}

} // namespace

Tape::Tape(QObject *parent) : QAbstractListModel(parent)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &Tape::save);
}

Tape::~Tape()
{
    if (m_saveTimer.isActive())
        save();
}

void Tape::setStoreFile(const QString &path)
{
    m_storeFile = path;
    m_loaded = false;
}

void Tape::setKept(bool kept)
{
    if (kept == m_kept)
        return;
    m_kept = kept;
    m_loaded = false;
    if (kept) {
        scheduleSave();
        return;
    }
    m_saveTimer.stop();
    if (!m_storeFile.isEmpty())
        QFile::remove(m_storeFile);
    setLastError({});
}

void Tape::loadKept()
{
    if (!m_kept || m_loaded || m_storeFile.isEmpty())
        return;
    m_loaded = true;
    tapestore::Loaded stored = tapestore::load(m_storeFile);
    if (!stored.error.isEmpty()) {
        // Kept aside rather than written over: the user may still want what is in it.
        const QString aside = m_storeFile + QStringLiteral(".unreadable");
        QFile::remove(aside);
        QFile::rename(m_storeFile, aside);
        setLastError(QStringLiteral("The kept tape could not be read (%1); it was kept aside as %2.")
                         .arg(stored.error, aside));
    }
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
    scheduleSave();
}

void Tape::clear()
{
    beginResetModel();
    m_records.clear();
    endResetModel();
    scheduleSave();
}

const TapeRecord &Tape::recordAt(int row) const
{
    return m_records.at(m_records.size() - 1 - row);
}

bool Tape::save()
{
    m_saveTimer.stop();
    if (!m_kept || m_storeFile.isEmpty())
        return true;
    loadKept(); // never write the session's records over stored ones not yet read
    const QString error = tapestore::save(m_storeFile, m_records);
    setLastError(error.isEmpty() ? QString() : QStringLiteral("The tape could not be kept: ") + error);
    return error.isEmpty();
}

void Tape::scheduleSave()
{
    if (m_kept && !m_storeFile.isEmpty())
        m_saveTimer.start();
}

void Tape::setLastError(const QString &error)
{
    if (error == m_lastError)
        return;
    m_lastError = error;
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
