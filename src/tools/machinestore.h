#pragma once

#include <QString>

#include <optional>

// The machine-wide settings store, read only: named values grouped under keys, in an
// INI file that the administrator keeps (by default the suite's file among the
// system-wide settings, /etc/xdg/Quorvi/Quorvi.conf on Linux). Nothing here writes.
class MachineStore
{
public:
    // The store of this machine.
    MachineStore();
    // The store in that file (tests hand in a fixture).
    explicit MachineStore(QString filePath);

    const QString &filePath() const { return m_filePath; }

    // The text of the value `name` under `key`, or nothing when the file, the key or the
    // value is missing or the file cannot be read. A number reads as its decimal text;
    // a text is cut at its first zero character.
    std::optional<QString> value(const QString &key, const QString &name) const;

private:
    QString m_filePath;
};
