#include "extras/tapestore.h"

#include "core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

// A record line: {"time", "window", "title", "entries", "answers", "failure"}, each
// field an array [name, caption, text].

namespace tapestore
{

namespace
{

const QByteArray header = QByteArrayLiteral("{\"format\":1}");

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

QByteArray recordLine(const TapeRecord &record)
{
    const QJsonObject object{{QStringLiteral("time"), record.time.toString(Qt::ISODateWithMs)},
                             {QStringLiteral("window"), record.window},
                             {QStringLiteral("title"), record.title},
                             {QStringLiteral("entries"), fieldsToJson(record.entries)},
                             {QStringLiteral("answers"), fieldsToJson(record.answers)},
                             {QStringLiteral("failure"), record.failure}};
    // Compact JSON escapes line breaks inside texts, so a record is one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<TapeRecord> recordFromLine(const QByteArray &line)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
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
        return {{}, 0, file.errorString()};
    if (file.readLine().trimmed() != header)
        return {{}, 0, QCoreApplication::translate("TapeStore", "not a tape of this program")};

    Loaded loaded;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.trimmed().isEmpty())
            continue;
        ++loaded.lines;
        if (const std::optional<TapeRecord> record = recordFromLine(line))
            loaded.records.append(*record);
    }
    return loaded;
}

QString rewrite(const QString &path, const QList<TapeRecord> &records)
{
    QByteArray contents = header + '\n';
    for (const TapeRecord &record : records)
        contents += recordLine(record);
    return savefile::write(path, contents);
}

QString append(const QString &path, const TapeRecord &record)
{
    if (!QFile::exists(path))
        return rewrite(path, {record});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // A line cut short before stays a line of its own, passed over when read.
    QByteArray line = recordLine(record);
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
        line.prepend('\n');
    file.close();
    // One write of the whole line: a crash cuts at most this line short.
    return savefile::append(path, line);
}

} // namespace tapestore
