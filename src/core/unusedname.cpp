#include "core/unusedname.h"

#include <QFileInfo>

QString unusedFileName(const QString &stem)
{
    for (int number = 1; number <= 1000; ++number) {
        const QString name = number == 1 ? stem : stem + QStringLiteral("-%1").arg(number);
        if (!QFileInfo::exists(name))
            return name;
    }
    return {};
}
