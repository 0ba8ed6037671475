// The file holds {"date": "2026-02-06", "origin": "...", "rates": {"USD": 1.1794, ...},
// "setByHand": ["USD"]}. Reading it back applies the same checks as an imported
// file: known codes, each rate a positive number in the plausible band, a valid date.
#include "exchange/ratestore.h"

#include "exchange/currencies.h"
#include "exchange/ratesfile.h"

#include "core/savefile.h"
#include "core/unusedname.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cmath>

namespace
{

QJsonObject toJson(const RateTable &table)
{
    QJsonObject rates;
    for (auto it = table.rates.constBegin(); it != table.rates.constEnd(); ++it)
        rates.insert(it.key(), it.value());
    return QJsonObject{{QStringLiteral("date"), table.date.toString(Qt::ISODate)},
                       {QStringLiteral("origin"), table.origin},
                       {QStringLiteral("rates"), rates},
                       {QStringLiteral("setByHand"), QJsonArray::fromStringList(table.setByHand)}};
}

// The table the JSON describes, or why it does not describe one.
std::variant<RateTable, QString> fromJson(const QByteArray &contents)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    if (error.error != QJsonParseError::NoError)
        return QCoreApplication::translate("Exchange", "it is not a rates file (%1 at byte %2).")
            .arg(error.errorString())
            .arg(error.offset);
    const QJsonObject object = document.object();

    RateTable table;
    table.date = QDate::fromString(object.value(u"date").toString(), Qt::ISODate);
    if (!table.date.isValid())
        return QCoreApplication::translate("Exchange", "its date is missing or not a date.");
    table.origin = object.value(u"origin").toString();

    const QJsonObject rates = object.value(u"rates").toObject();
    if (rates.isEmpty())
        return QCoreApplication::translate("Exchange", "it holds no rates.");
    for (auto it = rates.constBegin(); it != rates.constEnd(); ++it) {
        const double rate = it.value().toDouble(-1.0);
        if (it.key() == exchange::euro || !exchange::isKnownCurrency(it.key()))
            return QCoreApplication::translate("Exchange", "it names an unknown currency, \u201C%1\u201D.")
                .arg(it.key());
        if (!it.value().isDouble() || !std::isfinite(rate) || !(rate > 0))
            return QCoreApplication::translate("Exchange", "the rate of %1 is not a positive number.")
                .arg(it.key());
        if (!exchange::isPlausibleRate(rate))
            return QCoreApplication::translate("Exchange",
                                               "the rate of %1 is not between 0.000001 and 1000000000.")
                .arg(it.key());
        table.rates.insert(it.key(), rate);
    }
    for (const QJsonValue code : object.value(u"setByHand").toArray()) {
        if (!table.rates.contains(code.toString()))
            return QCoreApplication::translate("Exchange", "a rate set by hand is not in the table.");
        table.setByHand.append(code.toString());
    }
    return table;
}

} // namespace

RateStore::RateStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString RateStore::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("rates.json"));
}

RateStore::Loaded RateStore::load() const
{
    QFile file(m_filePath);
    if (!file.exists())
        return {};

    QString problem;
    if (file.size() > ratesfile::maximumSize)
        problem = QCoreApplication::translate("Exchange", "it is larger than %1 kB.")
                      .arg(ratesfile::maximumSize / 1024);
    else if (!file.open(QIODevice::ReadOnly))
        problem =
            QCoreApplication::translate("Exchange", "it could not be opened (%1).").arg(file.errorString());
    else {
        auto read = fromJson(file.read(ratesfile::maximumSize));
        file.close();
        if (auto *table = std::get_if<RateTable>(&read))
            return {std::move(*table), {}};
        problem = std::get<QString>(read);
    }

    // Keep the damaged file for the user to look at; the next save would replace it.
    const QString aside =
        unusedFileName(m_filePath + QStringLiteral(".damaged-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    const QString where =
        !aside.isEmpty() && QFile::rename(m_filePath, aside)
            ? QCoreApplication::translate("Exchange", "It was kept as %1.")
                  .arg(QDir::toNativeSeparators(aside))
            : QCoreApplication::translate("Exchange", "It could not be set aside and will be replaced when "
                                                      "the rates are next changed.");
    //: %1 is the file, %2 what is wrong with it, %3 where it went.
    return {std::nullopt,
            QCoreApplication::translate("Exchange", "The saved rates in %1 could not be read: %2 %3")
                .arg(QDir::toNativeSeparators(m_filePath), problem, where)};
}

QString RateStore::save(const RateTable &table) const
{
    return savefile::write(m_filePath, QJsonDocument(toJson(table)).toJson());
}
