// Perimeter and circumference as data.
#include "calc/geometry/perimeter.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

RegionalSettings unitedStates()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

class PerimeterTest : public QObject
{
    Q_OBJECT

private slots:
    void perimeter_data();
    void perimeter();
    void circumference_data();
    void circumference();
    void answerBeyondTheDoubleRangeStops();
};

void PerimeterTest::perimeter_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("text");

    QTest::newRow("length 4, width 2.5") << u"4"_s << u"2.5"_s << u"13"_s;
    QTest::newRow("only the length 4") << u"4"_s << u""_s << u"8"_s;
    QTest::newRow("both empty") << u""_s << u""_s << u"0"_s;
    QTest::newRow("negative width used as it is") << u"1"_s << u"-3.5"_s << u"-5"_s;
    QTest::newRow("texts after the numbers ignored") << u"4 in"_s << u"1,5"_s << u"10"_s;
}

void PerimeterTest::perimeter()
{
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, text);

    const Computation result = computePerimeter(length, width, unitedStates());
    QCOMPARE(result.writes, (QList<Write>{{u"Label3"_s, text}}));
    QVERIFY(!result.failure);
}

void PerimeterTest::circumference_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("text");

    QTest::newRow("radius 2") << u"2"_s << u"12.5664"_s;
    QTest::newRow("radius 10") << u"10"_s << u"62.832"_s;
    QTest::newRow("radius 0.5") << u"0.5"_s << u"3.1416"_s;
    QTest::newRow("empty") << u""_s << u"0"_s;
    QTest::newRow("negative radius used as it is") << u"-1"_s << u"-6.2832"_s;
}

void PerimeterTest::circumference()
{
    QFETCH(QString, radius);
    QFETCH(QString, text);

    const Computation result = computeCircumference(radius, unitedStates());
    QCOMPARE(result.writes, (QList<Write>{{u"Label2"_s, text}}));
    QVERIFY(!result.failure);
}

void PerimeterTest::answerBeyondTheDoubleRangeStops()
{
    const Computation perimeter = computePerimeter(u"1.7e308"_s, u"1.7e308"_s, unitedStates());
    QVERIFY(perimeter.writes.isEmpty());
    QCOMPARE(perimeter.failure, (Failure{u"Text1"_s, u"The answer is too large to compute."_s}));

    const Computation circumference = computeCircumference(u"1e999"_s, unitedStates());
    QVERIFY(circumference.writes.isEmpty());
    QCOMPARE(circumference.failure, (Failure{u"Text1"_s, u"Radius is too large."_s}));
}

QTEST_APPLESS_MAIN(PerimeterTest)
#include "tst_perimeter.moc"
