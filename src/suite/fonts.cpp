#include "suite/fonts.h"

#include <QFont>
#include <QStringList>

void registerFontSubstitutes()
{
    // Liberation Sans has Arial's metrics, so texts wrap where they were designed to.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    // A hand-lettered face for the playful captions.
    const QStringList informal = {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")};
    // The narrow face keeps the small link captions inside their boxes.
    const QStringList small = {QStringLiteral("Liberation Sans Narrow"),
                               QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};

    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), informal);
    QFont::insertSubstitutions(QStringLiteral("Tempus Sans ITC"), informal);
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"), small);
}
