// The file holds {"date": "2026-02-06", "origin": "...", "rates": {"USD": 1.1794, ...},
// "setByHand": ["USD"]}. Reading it back applies the same checks as an imported
// file: known codes, each rate a positive number in the plausible band, a valid date.
#include "exchange/ratestore.h"

#include "exchange/currencies.h"
#include "exchange/ratesfile.h"

#include "core/savefile.h"
#include "core/unusedname.h"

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
        return QStringLiteral("it is not a rates file (") + error.errorString() +
               QStringLiteral(" at byte %1).").arg(error.offset);
    const QJsonObject object = document.object();

    RateTable table;
    table.date = QDate::fromString(object.value(u"date").toString(), Qt::ISODate);
    if (!table.date.isValid())
        return QStringLiteral("its date is missing or not a date.");
    table.origin = object.value(u"origin").toString();

    const QJsonObject rates = object.value(u"rates").toObject();
    if (rates.isEmpty())
        return QStringLiteral("it holds no rates.");
    for (auto it = rates.constBegin(); it != rates.constEnd(); ++it) {
        const double rate = it.value().toDouble(-1.0);
        if (it.key() == exchange::euro || !exchange::isKnownCurrency(it.key()))
            return QStringLiteral("it names an unknown currency, \u201C") + it.key() +
                   QStringLiteral("\u201D.");
        if (!it.value().isDouble() || !std::isfinite(rate) || !(rate > 0))
            return QStringLiteral("the rate of ") + it.key() + QStringLiteral(" is not a positive number.");
        if (!exchange::isPlausibleRate(rate))
            return QStringLiteral("the rate of ") + it.key() +
                   QStringLiteral(" is not between 0.000001 and 1000000000.");
        table.rates.insert(it.key(), rate);
    }
    for (const QJsonValue code : object.value(u"setByHand").toArray()) {
        if (!table.rates.contains(code.toString()))
            return QStringLiteral("a rate set by hand is not in the table.");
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
        problem = QStringLiteral("it is larger than %1 kB.").arg(ratesfile::maximumSize / 1024);
    else if (!file.open(QIODevice::ReadOnly))
        problem = QStringLiteral("it could not be opened (") + file.errorString() + QStringLiteral(").");
    else {
        auto read = fromJson(file.read(ratesfile::maximumSize));
        file.close();
        if (auto *table = std::get_if<RateTable>(&read))
            return {std::move(*table), {}};
        problem = std::get<QString>(read);
    }

    // Keep the damaged file for the user to look at; the next save would replace it.
    const QString aside = unusedFileName(m_filePath + QStringLiteral(".damaged-") +
                                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    const QString where =
        !aside.isEmpty() && QFile::rename(m_filePath, aside)
            ? QStringLiteral("It was kept as ") + QDir::toNativeSeparators(aside) + QLatin1Char('.')
            : QStringLiteral("It could not be set aside and will be replaced when "
                             "the rates are next changed.");
    return {std::nullopt, QStringLiteral("The saved rates in ") + QDir::toNativeSeparators(m_filePath) +
                              QStringLiteral(" could not be read: ") + problem + QLatin1Char(' ') + where};
}

QString RateStore::save(const RateTable &table) const
{
    return savefile::write(m_filePath, QJsonDocument(toJson(table)).toJson());
}
