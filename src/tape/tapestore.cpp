#include "tape/tapestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <optional>

// File layout: {"format": 1, "records": [{"time", "window", "title", "entries",
// "answers", "failure"}, ...]}, each field an array [name, caption, text].

namespace tapestore
{

namespace
{

constexpr int format = 1;

QJsonArray fieldsToJson(const QList<TapeField> &fields)
{
    QJsonArray array;
    for (const TapeField &field : fields)
        array.append(QJsonArray{field.name, field.caption, field.text});
    return array;
}

QList<TapeField> fieldsFromJson(const QJsonValue &value)
{
    QList<TapeField> fields;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array) {
        const QJsonArray field = item.toArray();
        if (field.size() == 3)
            fields.append({field[0].toString(), field[1].toString(), field[2].toString()});
    }
    return fields;
}

QJsonObject recordToJson(const TapeRecord &record)
{
    return {{QStringLiteral("time"), record.time.toString(Qt::ISODateWithMs)},
            {QStringLiteral("window"), record.window},
            {QStringLiteral("title"), record.title},
            {QStringLiteral("entries"), fieldsToJson(record.entries)},
            {QStringLiteral("answers"), fieldsToJson(record.answers)},
            {QStringLiteral("failure"), record.failure}};
}

std::optional<TapeRecord> recordFromJson(const QJsonObject &object)
{
    TapeRecord record;
    record.time = QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    record.window = object.value(QStringLiteral("window")).toString();
    if (!record.time.isValid() || record.window.isEmpty())
        return std::nullopt;
    record.title = object.value(QStringLiteral("title")).toString();
    record.entries = fieldsFromJson(object.value(QStringLiteral("entries")));
    record.answers = fieldsFromJson(object.value(QStringLiteral("answers")));
    record.failure = object.value(QStringLiteral("failure")).toString();
    return record;
}

} // namespace

Loaded load(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {{}, parseError.errorString()};
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toInt() != format)
        return {{}, QStringLiteral("not a tape of this program")};

    Loaded loaded;
    const QJsonArray records = root.value(QStringLiteral("records")).toArray();
    for (const QJsonValue &value : records) {
        if (const std::optional<TapeRecord> record = recordFromJson(value.toObject()))
            loaded.records.append(*record);
    }
    return loaded;
}

QString save(const QString &path, const QList<TapeRecord> &records)
{
    QJsonArray array;
    for (const TapeRecord &record : records)
        array.append(recordToJson(record));
    const QJsonObject root{{QStringLiteral("format"), format}, {QStringLiteral("records"), array}};

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot make the folder ") + QFileInfo(path).absolutePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace tapestore
