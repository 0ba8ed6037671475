// Number to binary as data: eight digits for 0..255, an empty answer for the other
// numbers up to 255, and "Number too big!" with nothing written for the rest.
#include "calc/numbers/numbertobinary.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

RegionalSettings unitedStates()
{
    return RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

class NumberToBinaryTest : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
    void everyByteHasItsOwnDigits();
    void tooBig_data();
    void tooBig();
};

void NumberToBinaryTest::answer_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("0, below the caption's range") << u"0"_s << us << u"00000000"_s;
    QTest::newRow("1") << u"1"_s << us << u"00000001"_s;
    QTest::newRow("2") << u"2"_s << us << u"00000010"_s;
    QTest::newRow("5") << u"5"_s << us << u"00000101"_s;
    QTest::newRow("100") << u"100"_s << us << u"01100100"_s;
    QTest::newRow("128, top bit alone") << u"128"_s << us << u"10000000"_s;
    QTest::newRow("200") << u"200"_s << us << u"11001000"_s;
    QTest::newRow("254") << u"254"_s << us << u"11111110"_s;
    QTest::newRow("255") << u"255"_s << us << u"11111111"_s;
    QTest::newRow("7.0, the value counts, not the text") << u"7.0"_s << us << u"00000111"_s;
    QTest::newRow("blanks around the number") << u"  12 "_s << us << u"00001100"_s;
    QTest::newRow("negative zero") << u"-0"_s << us << u"00000000"_s;
    QTest::newRow("German decimal comma")
        << u"200,0"_s << QLocale(QLocale::German, QLocale::Germany) << u"11001000"_s;
    QTest::newRow("-1: no answer, no message") << u"-1"_s << us << QString();
    QTest::newRow("3.5: no answer, no message") << u"3.5"_s << us << QString();
    QTest::newRow("254.9999, just below a whole number") << u"254.9999"_s << us << QString();
    QTest::newRow("far below zero") << u"-1E+300"_s << us << QString();
}

void NumberToBinaryTest::answer()
{
    QFETCH(QString, entry);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    const Computation result = convertToBinary(entry, RegionalSettings::fromLocale(locale));
    QVERIFY(!result.failure);
    QCOMPARE(result.writes, QList<Write>{Write({u"Label3"_s, expected})});
}

void NumberToBinaryTest::everyByteHasItsOwnDigits()
{
    const RegionalSettings settings = unitedStates();
    for (int value = 0; value <= 255; ++value) {
        const Computation result = convertToBinary(QString::number(value), settings);
        QVERIFY(!result.failure);
        QCOMPARE(result.writes.size(), 1);
        QCOMPARE(result.writes.first().text, QString::number(value, 2).rightJustified(8, u'0'));
    }
}

void NumberToBinaryTest::tooBig_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("256, just above the range") << u"256"_s;
    QTest::newRow("255.5") << u"255.5"_s;
    QTest::newRow("empty") << u""_s;
    QTest::newRow("blanks only") << u"   "_s;
    QTest::newRow("a word") << u"five"_s;
    QTest::newRow("a number followed by letters") << u"12abc"_s;
    QTest::newRow("beyond the double range") << u"1E+400"_s;
}

void NumberToBinaryTest::tooBig()
{
    QFETCH(QString, entry);

    const Computation result = convertToBinary(entry, unitedStates());
    QVERIFY(result.writes.isEmpty()); // the answer keeps what it showed
    QVERIFY(result.failure);
    QCOMPARE(result.failure->message, u"Number too big!"_s);
    QCOMPARE(result.failure->field, u"Text1"_s);
}

QTEST_APPLESS_MAIN(NumberToBinaryTest)
#include "tst_numbertobinary.moc"
