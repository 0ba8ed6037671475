#include "calc/geometry/perimeter.h"

#include "calc/geometry/lengthformula.h"

Computation computePerimeter(const QString &length, const QString &width, const RegionalSettings &settings)
{
    return computeFromLengths(
        perimeterFields,
        {{QStringLiteral("Text1"), QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Length")), length},
         {QStringLiteral("Text2"), QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Width")), width}},
        QStringLiteral("Label3"), [](const QList<double> &v) { return (v.at(0) + v.at(1)) * 2; }, settings);
}

Computation computeCircumference(const QString &radius, const RegionalSettings &settings)
{
    return computeFromLengths(
        circumferenceFields,
        {{QStringLiteral("Text1"), QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Radius")), radius}},
        QStringLiteral("Label2"), [](const QList<double> &v) { return (2 * circleConstant) * v.at(0); },
        settings);
}
