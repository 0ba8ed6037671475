#pragma once

#include <QString>

#include <optional>

class MachineStore;

// Finding and starting the system-information program through the machine-wide store:
//   1. [SystemInformation] Path: the program's full path; used as it is when present.
//   2. otherwise [SharedTools] Location: a directory; the program is the file
//      "hardinfo" in it, if that file exists.
// Without either, or when the program cannot be started, the caller tells the user.
namespace systeminfo
{

inline const QString programKey = QStringLiteral("SystemInformation");
inline const QString programValue = QStringLiteral("Path");
inline const QString locationKey = QStringLiteral("SharedTools");
inline const QString locationValue = QStringLiteral("Location");
inline const QString programFileName = QStringLiteral("hardinfo");

// English; the About box shows it in the user's language.
inline const char *const unavailableMessage =
    QT_TRANSLATE_NOOP("AboutBox", "System Information Is Unavailable At This Time");

// The program's path by the two steps above, or nothing.
std::optional<QString> findProgram(const MachineStore &store);

// Starts the program found, with no arguments and without a shell, and does not wait
// for it. False when none was found or it could not be started.
bool start(const MachineStore &store);

} // namespace systeminfo
