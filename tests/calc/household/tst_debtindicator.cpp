// The debt indicator's tests as data: which segments and words one Compute lights.
#include "calc/household/debtindicator.h"
#include "core/numbers/regionalsettings.h"

#include <QLocale>

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Shape1 .. Shape<count>.
QStringList segments(int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k)
        names << QStringLiteral("Shape%1").arg(k);
    return names;
}

const QString safe = u"Label3"_s;
const QString moderate = u"Label4"_s;
const QString danger = u"Label5"_s;
const RegionalSettings unitedStates =
    RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));

} // namespace

class DebtIndicatorTest : public QObject
{
    Q_OBJECT

private slots:
    void lights_data();
    void lights();
    void wholePercentagesPassExactlyOneTest();
    void stops_data();
    void stops();
};

void DebtIndicatorTest::lights_data()
{
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("10 percent: four blue, safe") << u"300"_s << u"3000"_s << segments(4) + QStringList{safe};
    QTest::newRow("12 percent: still safe") << u"360"_s << u"3000"_s << segments(4) + QStringList{safe};
    QTest::newRow("13 percent: fifth segment, moderate")
        << u"390"_s << u"3000"_s << segments(5) + QStringList{moderate};
    QTest::newRow("27 percent: nine, danger") << u"810"_s << u"3000"_s << segments(9) + QStringList{danger};
    QTest::newRow("28 percent: all ten, danger")
        << u"840"_s << u"3000"_s << segments(10) + QStringList{danger};
    QTest::newRow("3 percent exactly: one") << u"90"_s << u"3000"_s << segments(1) + QStringList{safe};
    QTest::newRow("4 percent exactly: two") << u"120"_s << u"3000"_s << segments(2) + QStringList{safe};
    QTest::newRow("far above: all ten") << u"5000"_s << u"3000"_s << segments(10) + QStringList{danger};

    // Overlaps between whole numbers: both tests hold, the higher count shows.
    QTest::newRow("3.5 percent: tests 1 and 2")
        << u"105"_s << u"3000"_s << segments(1) + QStringList{safe, u"Shape2"_s};
    QTest::newRow("12.5 percent: five and both words")
        << u"375"_s << u"3000"_s << segments(4) + QStringList{safe, u"Shape5"_s, moderate};
    QTest::newRow("21.5 percent: eight, moderate and danger")
        << u"645"_s << u"3000"_s << segments(7) + QStringList{moderate, u"Shape8"_s, danger};
    QTest::newRow("27.5 percent: ten")
        << u"825"_s << u"3000"_s << segments(9) + QStringList{danger, u"Shape10"_s};

    // Zero and negative percentages pass test 1 only.
    QTest::newRow("no payments") << u"0"_s << u"3000"_s << segments(1) + QStringList{safe};
    QTest::newRow("payments not a number read 0")
        << u"none"_s << u"3000"_s << segments(1) + QStringList{safe};
    QTest::newRow("negative payments") << u"-300"_s << u"3000"_s << segments(1) + QStringList{safe};
    QTest::newRow("negative income") << u"300"_s << u"-3000"_s << segments(1) + QStringList{safe};
    // Leniently read: the comma ends the income at 3, so the percentage is 10000.
    QTest::newRow("grouped income reads as 3")
        << u"300"_s << u"3,000"_s << segments(10) + QStringList{danger};
}

void DebtIndicatorTest::lights()
{
    QFETCH(QString, payments);
    QFETCH(QString, income);
    QFETCH(QStringList, shown);

    const DebtIndicatorResult result = computeDebtIndicator({payments, income}, unitedStates);
    QCOMPARE(result.shown, shown);
    QVERIFY(!result.failure);
}

// For a whole percentage exactly one test holds: 1 segment up to 3, then one more
// every three points, ten from 28; safe up to 12, moderate 13 to 21, danger from 22.
void DebtIndicatorTest::wholePercentagesPassExactlyOneTest()
{
    for (int percent = -2; percent <= 40; ++percent) {
        const int count = percent <= 3 ? 1 : qMin(10, (percent - 1) / 3 + 1);
        const QString &word = percent <= 12 ? safe : percent <= 21 ? moderate : danger;
        // percent × 30 of an income of 3000 is exactly that percentage
        const DebtIndicatorResult result =
            computeDebtIndicator({QString::number(percent * 30), u"3000"_s}, unitedStates);
        QCOMPARE(result.shown, segments(count) + QStringList{word});
    }
}

void DebtIndicatorTest::stops_data()
{
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty window: zero income")
        << u""_s << u""_s << u"Text2"_s << u"Monthly Income must not be 0."_s;
    QTest::newRow("income not a number")
        << u"300"_s << u"lots"_s << u"Text2"_s << u"Monthly Income must not be 0."_s;
    QTest::newRow("payments beyond the double range")
        << u"1E309"_s << u"3000"_s << u"Text1"_s << u"Monthly Payments is too large."_s;
    QTest::newRow("income beyond the double range")
        << u"300"_s << u"-1E309"_s << u"Text2"_s << u"Monthly Income is too large."_s;
    QTest::newRow("percentage beyond the double range")
        << u"1E300"_s << u"1E-300"_s << u"Text1"_s
        << u"The payments as a percentage of the income is too large."_s;
    QTest::newRow("negative percentage beyond the double range")
        << u"-1E307"_s << u"0.5"_s << u"Text1"_s
        << u"The payments as a percentage of the income is too large."_s;
}

void DebtIndicatorTest::stops()
{
    QFETCH(QString, payments);
    QFETCH(QString, income);
    QFETCH(QString, field);
    QFETCH(QString, message);

    const DebtIndicatorResult result = computeDebtIndicator({payments, income}, unitedStates);
    QVERIFY(result.shown.isEmpty());
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, field);
    QCOMPARE(result.failure->message, message);
}

QTEST_APPLESS_MAIN(DebtIndicatorTest)
#include "tst_debtindicator.moc"
