// The six area formulas as data: the answer each tab writes, and where one stops.
#include "calc/geometry/area.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AreaShape)

namespace
{

RegionalSettings unitedStates()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

class AreaTest : public QObject
{
    Q_OBJECT

private slots:
    void computes_data();
    void computes();
    void stops_data();
    void stops();
};

void AreaTest::computes_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");

    QTest::newRow("rectangle 4 by 2.5")
        << AreaShape::Rectangle << u"4"_s << u"2.5"_s << u"Text3"_s << u"10"_s;
    QTest::newRow("triangle height 3, base 4")
        << AreaShape::Triangle << u"3"_s << u"4"_s << u"Text6"_s << u"6"_s;
    QTest::newRow("circle radius 2") << AreaShape::Circle << u"2"_s << u""_s << u"Text20"_s << u"12.5664"_s;
    QTest::newRow("cone slant 3, radius 2")
        << AreaShape::Cone << u"3"_s << u"2"_s << u"Text24"_s << u"31.416"_s;
    QTest::newRow("sphere radius 2") << AreaShape::Sphere << u"2"_s << u""_s << u"Text13"_s << u"50.2656"_s;
    QTest::newRow("cylinder radius 2, height 5")
        << AreaShape::Cylinder << u"2"_s << u"5"_s << u"Text16"_s << u"87.9648"_s;

    // Slant and radius swapped would give 31.416 + 6.2832 = 37.6992.
    QTest::newRow("cone slant 5, radius 1")
        << AreaShape::Cone << u"5"_s << u"1"_s << u"Text24"_s << u"18.8496"_s;
    QTest::newRow("cone with only the radius: the base alone")
        << AreaShape::Cone << u""_s << u"2"_s << u"Text24"_s << u"12.5664"_s;
    QTest::newRow("cylinder with only the radius: the end discs alone")
        << AreaShape::Cylinder << u"2"_s << u""_s << u"Text16"_s << u"25.1328"_s;
    QTest::newRow("cylinder with only the height")
        << AreaShape::Cylinder << u""_s << u"5"_s << u"Text16"_s << u"0"_s;
    QTest::newRow("negative radius, positive circle")
        << AreaShape::Circle << u"-2"_s << u""_s << u"Text20"_s << u"12.5664"_s;
    QTest::newRow("negative length used as it is")
        << AreaShape::Rectangle << u"-4"_s << u"2.5"_s << u"Text3"_s << u"-10"_s;
    QTest::newRow("rectangle, both empty") << AreaShape::Rectangle << u""_s << u""_s << u"Text3"_s << u"0"_s;
    QTest::newRow("sphere, empty") << AreaShape::Sphere << u""_s << u""_s << u"Text13"_s << u"0"_s;
    QTest::newRow("entries read leniently")
        << AreaShape::Rectangle << u"4 ft"_s << u"2,5"_s << u"Text3"_s << u"8"_s;
    QTest::newRow("one-entry shapes ignore a second text")
        << AreaShape::Sphere << u"1"_s << u"99"_s << u"Text13"_s << u"12.5664"_s;
    QTest::newRow("large answer in exponent form")
        << AreaShape::Rectangle << u"1e100"_s << u"2e100"_s << u"Text3"_s << u"2E+200"_s;
}

void AreaTest::computes()
{
    QFETCH(AreaShape, shape);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, answer);
    QFETCH(QString, text);

    const Computation result = computeArea(shape, {first, second}, unitedStates());
    QCOMPARE(result.writes, (QList<Write>{{answer, text}}));
    QVERIFY(!result.failure);
}

void AreaTest::stops_data()
{
    QTest::addColumn<AreaShape>("shape");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    QTest::newRow("width beyond the double range")
        << AreaShape::Rectangle << u"4"_s << u"1e400"_s << u"Text2"_s << u"Width is too large."_s;
    QTest::newRow("slant beyond the double range")
        << AreaShape::Cone << u"-1e999"_s << u"2"_s << u"Text21"_s << u"Slant is too large."_s;
    QTest::newRow("sphere area beyond the double range")
        << AreaShape::Sphere << u"1e200"_s << u""_s << u"Text11"_s
        << u"The answer is too large to compute."_s;
    QTest::newRow("cylinder area beyond the double range")
        << AreaShape::Cylinder << u"1e300"_s << u"1e300"_s << u"Text14"_s
        << u"The answer is too large to compute."_s;
}

void AreaTest::stops()
{
    QFETCH(AreaShape, shape);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const Computation result = computeArea(shape, {first, second}, unitedStates());
    QVERIFY(result.writes.isEmpty());
    QCOMPARE(result.failure, (Failure{field, message}));
}

QTEST_APPLESS_MAIN(AreaTest)
#include "tst_area.moc"
