#include "shell/currencyprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace currency
{

QString programPath(const QString &applicationDir)
{
#ifdef Q_OS_WIN
    const QString fileName = QStringLiteral("Exchange.exe");
#else
    const QString fileName = QStringLiteral("Exchange");
#endif
    return QDir(applicationDir).filePath(fileName);
}

StartResult start(const QString &programPath)
{
    if (!QFileInfo(programPath).isFile())
        return StartResult::Missing;
    return QProcess::startDetached(programPath, {}) ? StartResult::Started : StartResult::CannotStart;
}

QString failureMessage(StartResult result, const QString &programPath)
{
    const QString file = QDir::toNativeSeparators(programPath);
    switch (result) {
    case StartResult::Missing:
        return QCoreApplication::translate("CurrencyProgram", "The currency program was not found:\n") + file;
    case StartResult::CannotStart:
        return QCoreApplication::translate("CurrencyProgram",
                                           "The currency program could not be started:\n") +
               file;
    case StartResult::Started:
        break;
    }
    return {};
}

} // namespace currency
