// The prime test as data: rounding into 16 bits, the answers, and agreement with
// the exhaustive pair search over every number the window accepts.
#include "calc/numbers/primetest.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

const RegionalSettings unitedStates =
    RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));

// The exhaustive search: every pair i, j from 2 to n, without stopping at a match.
// Only affordable for small n, since it takes (n - 1)² steps.
bool pairSearchFindsAFactorPair(int n)
{
    bool noPairFound = true;
    for (qint32 i = 2; i <= n; ++i) {
        for (qint32 j = 2; j <= n; ++j) {
            if (i * j == n)
                noPairFound = false;
        }
    }
    return !noPairFound;
}

// What the pair search finds for every n up to 32767 at once: the products i × j of
// whole numbers from 2 up. Pairs with a larger product can never equal such an n.
std::vector<bool> numbersWithAFactorPair()
{
    std::vector<bool> found(32768, false);
    for (qint32 i = 2; i * 2 <= 32767; ++i) {
        for (qint32 j = 2; i * j <= 32767; ++j)
            found[static_cast<size_t>(i * j)] = true;
    }
    return found;
}

} // namespace

class PrimeTestTest : public QObject
{
    Q_OBJECT

private slots:
    void roundsIntoSixteenBits_data();
    void roundsIntoSixteenBits();
    void answer_data();
    void answer();
    void agreesWithThePairSearchUpTo32767();
    void outsideSixteenBitsStops_data();
    void outsideSixteenBitsStops();
};

void PrimeTestTest::roundsIntoSixteenBits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected"); // -1000000: does not fit

    constexpr int none = -1000000;
    QTest::newRow("7.4 down") << 7.4 << 7;
    QTest::newRow("7.5 up to the even 8") << 7.5 << 8;
    QTest::newRow("2.5 down to the even 2") << 2.5 << 2;
    QTest::newRow("3.5 up to 4") << 3.5 << 4;
    QTest::newRow("6.5 down to 6") << 6.5 << 6;
    QTest::newRow("just above a half rounds up") << 6.500001 << 7;
    QTest::newRow("negative half to even, -2.5") << -2.5 << -2;
    QTest::newRow("negative half to even, -3.5") << -3.5 << -4;
    QTest::newRow("just short of minus a half") << -0.49999999999999994 << 0;
    QTest::newRow("top of the range") << 32767.4 << 32767;
    QTest::newRow("rounds past the top") << 32767.5 << none;
    QTest::newRow("bottom of the range from below") << -32768.5 << -32768;
    QTest::newRow("rounds past the bottom") << -32768.6 << none;
    QTest::newRow("far beyond") << 1e300 << none;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << none;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << none;
}

void PrimeTestTest::roundsIntoSixteenBits()
{
    QFETCH(double, value);
    QFETCH(int, expected);

    const std::optional<int> n = toSixteenBitWhole(value);
    QCOMPARE(n.value_or(-1000000), expected);
}

void PrimeTestTest::answer_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");

    const QString prime = u"prime"_s;
    const QString notPrime = u"not prime"_s;
    QTest::newRow("2, the even prime") << u"2"_s << prime;
    QTest::newRow("11") << u"11"_s << prime;
    QTest::newRow("4") << u"4"_s << notPrime;
    QTest::newRow("9, a square of a prime") << u"9"_s << notPrime;
    QTest::newRow("7.4 tests 7") << u"7.4"_s << prime;
    QTest::newRow("7.5 tests 8") << u"7.5"_s << notPrime;
    QTest::newRow("2.5 tests 2") << u"2.5"_s << prime;
    QTest::newRow("12 followed by letters") << u"12abc"_s << notPrime;
    QTest::newRow("32749, the largest prime in range") << u"32749"_s << prime;
    QTest::newRow("32767 = 7 x 31 x 151") << u"32767"_s << notPrime;
    QTest::newRow("32761 = 181 squared") << u"32761"_s << notPrime;
    QTest::newRow("1") << u"1"_s << notPrime;
    QTest::newRow("empty reads 0") << u""_s << notPrime;
    QTest::newRow("negative of a prime") << u"-7"_s << notPrime;
    QTest::newRow("bottom of the range") << u"-32768"_s << notPrime;
}

void PrimeTestTest::answer()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);

    const Computation result = testPrime(entry, unitedStates);
    QVERIFY(!result.failure);
    QCOMPARE(result.writes, QList<Write>{Write({u"Label2"_s, expected})});
}

void PrimeTestTest::agreesWithThePairSearchUpTo32767()
{
    const std::vector<bool> withPair = numbersWithAFactorPair();
    // The table is what the pair search gives, checked where the search is affordable.
    for (int n = 2; n <= 150; ++n)
        QCOMPARE(withPair[static_cast<size_t>(n)], pairSearchFindsAFactorPair(n));
    for (int n = 2; n <= 32767; ++n) {
        if (isPrime(n) == withPair[static_cast<size_t>(n)])
            QFAIL(qPrintable(u"disagrees at "_s + QString::number(n)));
    }
}

void PrimeTestTest::outsideSixteenBitsStops_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("32768") << u"32768"_s;
    QTest::newRow("-32769") << u"-32769"_s;
    QTest::newRow("32767.5 rounds to 32768") << u"32767.5"_s;
    QTest::newRow("beyond the double range") << u"1e999"_s;
}

void PrimeTestTest::outsideSixteenBitsStops()
{
    QFETCH(QString, entry);

    const Computation result = testPrime(entry, unitedStates);
    QVERIFY(result.writes.isEmpty());
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, u"Text1"_s);
    QCOMPARE(result.failure->message, u"Number must be from -32768 to 32767."_s);
}

QTEST_APPLESS_MAIN(PrimeTestTest)
#include "tst_primetest.moc"
