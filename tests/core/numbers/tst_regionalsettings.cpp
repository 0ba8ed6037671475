// Regional settings as read from Qt's locale data, and the number rules under
// locales whose forms differ from the United States and German ones.

#include "core/numbers/numberrules.h"
#include "core/numbers/regionalsettings.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRegionalSettings : public QObject
{
    Q_OBJECT

private slots:
    void fromLocale_data();
    void fromLocale();
    void neutralSystemLocaleGivesUnitedStates();
    void regionalSystemLocaleIsKept();
};

void TestRegionalSettings::fromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<QString>("groupSeparator");
    QTest::addColumn<QString>("currencySymbol");
    QTest::addColumn<int>("currencyDecimals");
    QTest::addColumn<QString>("fixedOfMinus1234_5");
    QTest::addColumn<QString>("currencyOfMinus1234_5");

    QTest::newRow("United States, negative money in parentheses")
        << QLocale(QLocale::English, QLocale::UnitedStates) << u"."_s << u","_s << u"$"_s << 2
        << u"-1,234.50"_s << u"($1,234.50)"_s;
    QTest::newRow("German, decimal comma, symbol after")
        << QLocale(QLocale::German, QLocale::Germany) << u","_s << u"."_s << u"€"_s << 2 << u"-1.234,50"_s
        << u"-1.234,50 €"_s;
    QTest::newRow("French, blank grouping") << QLocale(QLocale::French, QLocale::France) << u","_s << u" "_s
                                            << u"€"_s << 2 << u"-1 234,50"_s << u"(1 234,50 €)"_s;
    QTest::newRow("Swedish, minus sign character")
        << QLocale(QLocale::Swedish, QLocale::Sweden) << u","_s << u" "_s << u"kr"_s << 2
        << u"\u22121 234,50"_s << u"\u22121 234,50 kr"_s;
    QTest::newRow("Japanese, no currency decimals")
        << QLocale(QLocale::Japanese, QLocale::Japan) << u"."_s << u","_s << u"\uFFE5"_s << 0
        << u"-1,234.50"_s << u"(\uFFE51,235)"_s;
}

// The fields, the texts written with them, and that the strict reading reads
// those texts back.
void TestRegionalSettings::fromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, decimalSeparator);
    QFETCH(QString, groupSeparator);
    QFETCH(QString, currencySymbol);
    QFETCH(int, currencyDecimals);
    QFETCH(QString, fixedOfMinus1234_5);
    QFETCH(QString, currencyOfMinus1234_5);

    const RegionalSettings settings = RegionalSettings::fromLocale(locale);
    QCOMPARE(settings.decimalSeparator, decimalSeparator);
    QCOMPARE(settings.groupSeparator, groupSeparator);
    QCOMPARE(settings.groupSize, 3);
    QCOMPARE(settings.currencySymbol, currencySymbol);
    QCOMPARE(settings.currencyDecimals, currencyDecimals);

    QCOMPARE(numbers::fixedText(-1234.5, 2, settings), fixedOfMinus1234_5);
    QCOMPARE(numbers::currencyText(-1234.5, settings), currencyOfMinus1234_5);

    const double rounded = currencyDecimals == 0 ? -1235.0 : -1234.5;
    QCOMPARE(numbers::readStrict(fixedOfMinus1234_5, settings), std::optional<double>(-1234.5));
    QCOMPARE(numbers::readStrict(currencyOfMinus1234_5, settings), std::optional<double>(rounded));
    QCOMPARE(numbers::readStrict(numbers::plainText(-1234.5, settings), settings),
             std::optional<double>(-1234.5));
    QCOMPARE(numbers::readStrict(numbers::fixedText(1e15, 2, settings), settings),
             std::optional<double>(1e15));
}

void TestRegionalSettings::neutralSystemLocaleGivesUnitedStates()
{
    const RegionalSettings settings = RegionalSettings::forSystemLocale(QLocale::c());
    QCOMPARE(settings, RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    QCOMPARE(numbers::currencyText(733.76, settings), u"$733.76"_s);
    QCOMPARE(numbers::currencyText(-5.0, settings), u"($5.00)"_s);
}

void TestRegionalSettings::regionalSystemLocaleIsKept()
{
    const QLocale germany(QLocale::German, QLocale::Germany);
    QCOMPARE(RegionalSettings::forSystemLocale(germany), RegionalSettings::fromLocale(germany));
}

QTEST_APPLESS_MAIN(TestRegionalSettings)
#include "tst_regionalsettings.moc"
