#include "shell/windowcatalog.h"

// Each window of the suite adds one line here when it is built.

const QList<WindowEntry> &windowCatalog()
{
    static const QList<WindowEntry> entries = {};
    return entries;
}

const WindowEntry *findWindowEntry(const QString &name)
{
    for (const WindowEntry &entry : windowCatalog()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}
