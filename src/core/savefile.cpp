#include "core/savefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <atomic>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// A save runs three steps, each checked: write every byte (unbuffered, so a full disk
// shows at the write itself), flush (and for a whole file, sync to the disk), then
// commit (QSaveFile renames its temporary file over the old one) or, for an append,
// keep the new end.
// A step that fails discards what was written; the fault seam fails a step on purpose.

namespace savefile
{

namespace
{

std::atomic<Fault> injectedFault{Fault::None};

QString fullDiskError()
{
    return qt_error_string(ENOSPC);
}

// Empty on success, else why not.
QString writeAll(QFileDevice &file, const QByteArray &bytes)
{
    if (injectedFault == Fault::Write) {
        // Half the bytes arrive, as when the disk fills up during the write.
        file.write(bytes.left(bytes.size() / 2));
        return fullDiskError();
    }
    // A write that fills the disk stores what fits and reports no error; the next one
    // fails with the reason.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return {};
}

enum class Sync { No, Yes };

QString flush(QFileDevice &file, Sync sync)
{
    if (injectedFault == Fault::Flush)
        return fullDiskError();
    if (!file.flush())
        return file.errorString();
#ifdef Q_OS_UNIX
    // QSaveFile syncs too, but does not look at the result; some file systems report
    // a full disk or quota only here.
    if (sync == Sync::Yes && ::fsync(file.handle()) != 0)
        return qt_error_string(errno);
#else
    Q_UNUSED(sync);
#endif
    return {};
}

// QSaveFile's temporary files are "<name>.XXXXXX", the X being letters of both cases.
// One older than a minute is from a save that was killed; a younger one may belong
// to a save running in another process right now. Six letters of one case are not
// taken for one, so that a user's own copy such as "rates.json.backup" is never removed.
void removeStaleTemporaries(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpression temporary(
        QLatin1Char('^') + QRegularExpression::escape(info.fileName()) +
        QStringLiteral(R"(\.(?=[a-zA-Z]*[a-z])(?=[a-zA-Z]*[A-Z])[a-zA-Z]{6}$)"));
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList candidates = info.absoluteDir().entryInfoList(
        {info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &candidate : candidates) {
        if (temporary.match(candidate.fileName()).hasMatch() && candidate.lastModified().toUTC() < stale)
            QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace

QString write(const QString &path, const QByteArray &contents)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("SaveFile", "The folder %1 could not be created.")
            .arg(QDir::toNativeSeparators(folder));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    QString error = writeAll(file, contents);
    if (error.isEmpty())
        error = flush(file, Sync::Yes);
    if (error.isEmpty() && injectedFault == Fault::Commit)
        error = fullDiskError();
    if (!error.isEmpty()) {
        file.cancelWriting(); // the temporary file goes, the old file stays
        return error;
    }
    if (!file.commit())
        return file.errorString();
    removeStaleTemporaries(path);
    return {};
}

QString append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    const qint64 oldSize = file.size();
    QString error = writeAll(file, bytes);
    // Not synced: the tape adds a line for every calculation, and a sync each time would
    // make the window wait on the disk; a line a power cut leaves short is passed over.
    if (error.isEmpty())
        error = flush(file, Sync::No);
    if (error.isEmpty() && injectedFault == Fault::Commit)
        error = fullDiskError();
    if (!error.isEmpty()) {
        file.resize(oldSize);
        return error;
    }
    removeStaleTemporaries(path);
    return {};
}

FaultInjection::FaultInjection(Fault fault) : m_previous(injectedFault.exchange(fault)) {}

FaultInjection::~FaultInjection()
{
    injectedFault = m_previous;
}

} // namespace savefile
