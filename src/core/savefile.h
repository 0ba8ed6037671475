#pragma once

#include <QByteArray>
#include <QString>

// Every file the programs write goes through here, so that a save reports success
// only when the data has reached the disk. QSaveFile alone does not promise that:
// with small contents the bytes stay in its buffer, and when the flush inside
// commit() fails on a full disk, commit() still succeeds and leaves an empty file.
// Here each write, the flush and the sync are checked before the file is committed,
// and a failed save leaves the old file byte for byte as it was.
//
// Errors come back as text for the user (the system's own words, such as "No space
// left on device"); an empty text means the save succeeded.
namespace savefile
{

// Replaces the file at path with contents atomically, making its folder if need be.
QString write(const QString &path, const QByteArray &contents);

// Adds bytes at the end of a file. When that fails, the file is cut back to its old
// length, so no partial line stays behind.
QString append(const QString &path, const QByteArray &bytes);

// After either succeeds, the temporary files that earlier, killed saves of the same
// file left behind ("<name>.XXXXXX", older than a minute) are removed.

// For tests: makes every save fail at one step, as a full disk would, while an
// instance lives. The error text is the system's for a full disk.
enum class Fault { None, Write, Flush, Commit };
class FaultInjection
{
public:
    explicit FaultInjection(Fault fault);
    ~FaultInjection();
    FaultInjection(const FaultInjection &) = delete;
    FaultInjection &operator=(const FaultInjection &) = delete;

private:
    Fault m_previous;
};

} // namespace savefile
