#include "extras/readingnote.h"

#include "core/numbers/numberrules.h"

namespace
{

// A pasted page of text makes no tool tip: the note quotes its start.
constexpr qsizetype quotedLength = 32;

QString quoted(const QString &text)
{
    const QString simplified = text.simplified();
    if (simplified.size() <= quotedLength)
        return simplified;
    return simplified.left(quotedLength) + QChar(0x2026); // an ellipsis
}

QString stopsHere(const QString &reason)
{
    return reason + QStringLiteral(": Compute will stop here");
}

} // namespace

std::optional<QString> readingNote(const QString &text, Reading reading, const RegionalSettings &settings)
{
    if (reading == Reading::None || text.trimmed().isEmpty())
        return std::nullopt;
    if (reading == Reading::Strict) {
        if (numbers::readStrict(text, settings))
            return std::nullopt;
        return stopsHere(QStringLiteral("not a number"));
    }
    const std::optional<double> value = numbers::readLenient(text);
    if (!value)
        return stopsHere(QStringLiteral("too large a number"));
    if (numbers::readsWholeTextLeniently(text))
        return std::nullopt;
    return quoted(text) + QStringLiteral(" will be read as ") + numbers::plainText(*value, settings);
}
