#include "tools/systeminfo.h"

#include "tools/machinestore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace systeminfo
{

std::optional<QString> findProgram(const MachineStore &store)
{
    // The full path wins; the directory is not looked at when the path is there.
    if (std::optional<QString> path = store.value(programKey, programValue))
        return path;
    const std::optional<QString> directory = store.value(locationKey, locationValue);
    if (!directory)
        return std::nullopt;
    const QString candidate = QDir(*directory).filePath(programFileName);
    if (directory->isEmpty() || !QFileInfo(candidate).isFile())
        return std::nullopt;
    return candidate;
}

bool start(const MachineStore &store)
{
    const std::optional<QString> program = findProgram(store);
    // The path goes to the system as one program name, never through a shell.
    return program && !program->isEmpty() && QProcess::startDetached(*program, {});
}

} // namespace systeminfo
