#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

// A 64 kB file system of its own (tmpfs) that a test fills up, to see a save fail as it
// does on a full disk. Mounting needs root; elsewhere skipReason() says why there is none.
class SmallFileSystem
{
public:
    SmallFileSystem()
    {
        if (::geteuid() != 0) {
            m_skipReason = QStringLiteral("Mounting a small file system to fill up needs root; "
                                          "the save helper's fault seam covers the same failures.");
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, "size=64k") != 0) {
            m_skipReason =
                QStringLiteral("A small file system could not be mounted: ") + qt_error_string(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount(QFile::encodeName(m_folder.path()).constData());
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    const QString &skipReason() const { return m_skipReason; }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Takes up all space that is left, so that the next byte that needs a new block fails.
    bool fill() const
    {
        QFile filler(m_folder.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
        return true;
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_skipReason;
};
