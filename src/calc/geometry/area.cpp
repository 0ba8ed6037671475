// Area: which fields each tab reads, and its formula. The products are formed in the
// order written here, so the last digit of an answer does not depend on the compiler.
#include "calc/geometry/area.h"

#include "calc/geometry/lengthformula.h"

namespace
{

struct AreaTab {
    QString firstField;
    QString firstCaption;
    QString secondField; // empty for a shape with one entry
    QString secondCaption;
    QString answer;
    double (*formula)(double first, double second);
};

const AreaTab &tabOf(AreaShape shape)
{
    using namespace Qt::StringLiterals;
    static const AreaTab tabs[] = {
        {u"Text1"_s, QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Length")), u"Text2"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Width")), u"Text3"_s,
         [](double length, double width) { return length * width; }},
        {u"Text4"_s, QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Height")), u"Text5"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Base")), u"Text6"_s,
         [](double height, double base) { return (height * base) * 0.5; }},
        {u"Text19"_s, QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Radius")), QString(), QString(),
         u"Text20"_s, [](double r, double) { return (r * r) * circleConstant; }},
        // the base disc plus the lateral surface
        {u"Text21"_s, QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Slant")), u"Text23"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Radius")), u"Text24"_s,
         [](double slant, double r) { return (r * r) * circleConstant + (circleConstant * r) * slant; }},
        {u"Text11"_s, QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Radius")), QString(), QString(),
         u"Text13"_s, [](double r, double) { return (r * r) * (4 * circleConstant); }},
        // the lateral surface plus both end discs
        {u"Text14"_s, QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Radius")), u"Text15"_s,
         QStringLiteral(QT_TRANSLATE_NOOP("Geometry", "Height")), u"Text16"_s,
         [](double r, double h) { return ((2 * circleConstant) * r) * h + (r * r) * (2 * circleConstant); }},
    };
    return tabs[static_cast<int>(shape)];
}

} // namespace

Computation computeArea(AreaShape shape, const AreaEntries &entries, const RegionalSettings &settings)
{
    const AreaTab &tab = tabOf(shape);
    QList<LengthEntry> lengths{{tab.firstField, tab.firstCaption, entries.first}};
    if (!tab.secondField.isEmpty())
        lengths.append({tab.secondField, tab.secondCaption, entries.second});
    const auto formula = [&tab](const QList<double> &values) {
        return tab.formula(values.at(0), values.size() > 1 ? values.at(1) : 0);
    };
    return computeFromLengths(areaFields, lengths, tab.answer, formula, settings);
}
