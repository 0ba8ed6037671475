// The file is kept as the bank wrote it, so that what is read at the next start went
// through exactly the checks the download went through.
#include "exchange/historystore.h"

#include "core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

HistoryStore::HistoryStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString HistoryStore::besideRates(const QString &ratesFilePath)
{
    return QFileInfo(ratesFilePath).dir().filePath(QStringLiteral("history.xml"));
}

HistoryStore::Loaded HistoryStore::load() const
{
    if (!QFile::exists(m_filePath))
        return {};
    ratesfile::HistoryReading reading = ratesfile::readHistoryFile(m_filePath);
    if (auto *days = std::get_if<ratesfile::History>(&reading))
        return {std::move(*days), {}};
    return {{},
            QCoreApplication::translate("Exchange", "The kept history in %1 could not be read: %2")
                .arg(QDir::toNativeSeparators(m_filePath), std::get<ratesfile::Problem>(reading).message)};
}

QString HistoryStore::save(const QByteArray &contents) const
{
    return savefile::write(m_filePath, contents);
}
