#include "extras/readingnote.h"

#include "core/numbers/numberrules.h"

#include <QCoreApplication>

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

QString stopsHere(const QString &reason, const QString &computation)
{
    //: The tip of an entry's read marker; %1 says why the entry cannot be read, %2 is the
    //: caption of the window's button that computes ("Calculate", "Convert").
    return QCoreApplication::translate("ReadingNote", "%1: %2 will stop here").arg(reason, computation);
}

} // namespace

std::optional<QString> readingNote(const QString &text, Reading reading, const RegionalSettings &settings,
                                   const QString &computation)
{
    if (reading == Reading::None || text.trimmed().isEmpty())
        return std::nullopt;
    if (reading == Reading::Strict) {
        if (numbers::readStrict(text, settings))
            return std::nullopt;
        return stopsHere(QCoreApplication::translate("ReadingNote", "not a number"), computation);
    }
    const std::optional<double> value = numbers::readLenient(text);
    if (!value)
        return stopsHere(QCoreApplication::translate("ReadingNote", "too large a number"), computation);
    if (numbers::readsWholeTextLeniently(text))
        return std::nullopt;
    //: The tip of an entry's read marker: %1 is what the user typed, %2 the number read from it.
    return QCoreApplication::translate("ReadingNote", "%1 will be read as %2")
        .arg(quoted(text), numbers::plainText(*value, settings));
}
