#include "tools/machinestore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

MachineStore::MachineStore()
    : MachineStore(QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Quorvi"),
                             QStringLiteral("Quorvi"))
                       .fileName())
{
}

MachineStore::MachineStore(QString filePath) : m_filePath(std::move(filePath)) {}

std::optional<QString> MachineStore::value(const QString &key, const QString &name) const
{
    if (!QFileInfo(m_filePath).isFile())
        return std::nullopt;
    const QSettings store(m_filePath, QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = store.value(key + QLatin1Char('/') + name);
    if (!value.isValid())
        return std::nullopt;
    // An unquoted comma makes the INI reader split a text into a list; put it back.
    QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                            : value.toString();
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}
