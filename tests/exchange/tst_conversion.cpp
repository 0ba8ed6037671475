// The converter's computation: conversions through the euro with exact texts, the rate
// lines, hostile amounts, typed rates and the date line.
#include "core/numbers/regionalsettings.h"
#include "exchange/conversion.h"
#include "exchange/shippedrates.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// US English settings use a decimal point and comma grouping, German the reverse, as the expected
// texts below show.
const RegionalSettings unitedStates =
    RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
const RegionalSettings german = RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));

RateTable shipped()
{
    // std::get throws bad_variant_access unless the variant holds a RateTable, so these tests fail
    // if the shipped rates do not load.
    return std::get<RateTable>(shippedRates());
}

// Takes the first write to the named widget. An unwritten widget gives a marker that differs from
// the empty text, so "written empty" and "not written" stay apart.
QString textOf(const Computation &computation, const QString &target)
{
    for (const Write &write : computation.writes) {
        if (write.target == target)
            return write.text;
    }
    return u"(not written)"_s;
}

} // namespace

class ConversionTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the amount as typed, the pair, and the three texts expected. A rate between
    // two non-euro currencies is the ratio of their euro rates: USD to JPY is 185.27 / 1.1794 =
    // 157.0884, so 100 USD is 15,708.84 JPY.
    void convertsThroughTheEuro_data()
    {
        QTest::addColumn<bool>("inGerman");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("inverseRate");

        // Rates of 6 February 2026: USD 1.1794, JPY 185.27, GBP 0.86790, IDR 19900.00,
        // CHF 0.9175, ISK 145.20, KRW 1730.68, INR 106.9265, ZAR 19.0170 per euro.
        QTest::newRow("EUR to USD") << false << u"100"_s << u"EUR"_s << u"USD"_s << u"117.94 USD"_s
                                    << u"1 EUR = 1.1794 USD"_s << u"1 USD = 0.8478888 EUR"_s;
        // The result is shown with two decimals and grouping, even for a whole number of yen.
        QTest::newRow("EUR to JPY, grouped")
            << false << u"100"_s << u"EUR"_s << u"JPY"_s << u"18,527.00 JPY"_s << u"1 EUR = 185.27 JPY"_s
            << u"1 JPY = 0.005397528 EUR"_s;
        // 1,234.56 × 19900 = 24,567,744. The inverse, 1/19900, has seven significant digits in
        // exponent form: 5.025126E-05.
        QTest::newRow("EUR to IDR, grouped amount typed")
            << false << u"1,234.56"_s << u"EUR"_s << u"IDR"_s << u"24,567,744.00 IDR"_s
            << u"1 EUR = 19900 IDR"_s << u"1 IDR = 5.025126E-05 EUR"_s;
        QTest::newRow("EUR to USD, half a cent rounds away from zero")
            << false << u"2.5"_s << u"EUR"_s << u"USD"_s << u"2.95 USD"_s << u"1 EUR = 1.1794 USD"_s
            << u"1 USD = 0.8478888 EUR"_s;
        // The inverse of 1.1794 to seven significant digits is 0.8478888, so 100 USD gives
        // 84.7888, shown as 84.79.
        QTest::newRow("USD to EUR") << false << u"100"_s << u"USD"_s << u"EUR"_s << u"84.79 EUR"_s
                                    << u"1 USD = 0.8478888 EUR"_s << u"1 EUR = 1.1794 USD"_s;
        QTest::newRow("GBP to EUR") << false << u"50"_s << u"GBP"_s << u"EUR"_s << u"57.61 EUR"_s
                                    << u"1 GBP = 1.152206 EUR"_s << u"1 EUR = 0.8679 GBP"_s;
        QTest::newRow("USD to JPY") << false << u"100"_s << u"USD"_s << u"JPY"_s << u"15,708.84 JPY"_s
                                    << u"1 USD = 157.0884 JPY"_s << u"1 JPY = 0.006365844 USD"_s;
        QTest::newRow("GBP to USD") << false << u"250"_s << u"GBP"_s << u"USD"_s << u"339.73 USD"_s
                                    << u"1 GBP = 1.358912 USD"_s << u"1 USD = 0.7358827 GBP"_s;
        QTest::newRow("JPY to KRW") << false << u"1000"_s << u"JPY"_s << u"KRW"_s << u"9,341.39 KRW"_s
                                    << u"1 JPY = 9.341394 KRW"_s << u"1 KRW = 0.1070504 JPY"_s;
        QTest::newRow("CHF to ISK, below one") << false << u"0.5"_s << u"CHF"_s << u"ISK"_s << u"79.13 ISK"_s
                                               << u"1 CHF = 158.2561 ISK"_s << u"1 ISK = 0.006318871 CHF"_s;
        QTest::newRow("INR to ZAR") << false << u"19.99"_s << u"INR"_s << u"ZAR"_s << u"3.56 ZAR"_s
                                    << u"1 INR = 0.1778511 ZAR"_s << u"1 ZAR = 5.62268 INR"_s;
        // The sign is kept: -20 × 0.7358827 = -14.7177, shown as -14.72.
        QTest::newRow("USD to GBP, negative") << false << u"-20"_s << u"USD"_s << u"GBP"_s << u"-14.72 GBP"_s
                                              << u"1 USD = 0.7358827 GBP"_s << u"1 GBP = 1.358912 USD"_s;
        QTest::newRow("IDR to USD, a million")
            << false << u"1000000"_s << u"IDR"_s << u"USD"_s << u"59.27 USD"_s
            << u"1 IDR = 5.926633E-05 USD"_s << u"1 USD = 16872.99 IDR"_s;
        // A currency sign and grouping in the typed amount are accepted, and a currency converted
        // to itself has rate 1 both ways.
        QTest::newRow("USD to USD") << false << u"$1,000"_s << u"USD"_s << u"USD"_s << u"1,000.00 USD"_s
                                    << u"1 USD = 1 USD"_s << u"1 USD = 1 USD"_s;
        // Results this large appear in exponent form, without grouping or two fixed decimals.
        QTest::newRow("EUR to USD, fifteen digits and more")
            << false << u"1E+15"_s << u"EUR"_s << u"USD"_s << u"1.1794E+15 USD"_s << u"1 EUR = 1.1794 USD"_s
            << u"1 USD = 0.8478888 EUR"_s;
        QTest::newRow("EUR to USD, 1E+308 still in range")
            << false << u"1E+308"_s << u"EUR"_s << u"USD"_s << u"1.1794E+308 USD"_s << u"1 EUR = 1.1794 USD"_s
            << u"1 USD = 0.8478888 EUR"_s;
        // The amount is read with German separators, and every text uses them: 1234.56 × 1.1794 =
        // 1456.04.
        QTest::newRow("EUR to USD, German")
            << true << u"1.234,56"_s << u"EUR"_s << u"USD"_s << u"1.456,04 USD"_s << u"1 EUR = 1,1794 USD"_s
            << u"1 USD = 0,8478888 EUR"_s;
    }

    void convertsThroughTheEuro()
    {
        QFETCH(bool, inGerman);
        QFETCH(QString, amount);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QFETCH(QString, rate);
        QFETCH(QString, inverseRate);

        const Computation computation =
            conversion::convert({amount, from, to}, shipped(), inGerman ? german : unitedStates);
        QCOMPARE(computation.failure, std::nullopt);
        const QList<Write> expected = {
            {u"lblRate"_s, rate}, {u"lblInverseRate"_s, inverseRate}, {u"lblResult"_s, result}};
        // Comparing the whole list also fixes the order of the writes: the rate line, then the
        // inverse, then the result.
        QCOMPARE(computation.writes, expected);
    }

    // An amount that cannot be converted still leaves the rate line written and the result empty;
    // an empty or blank amount is no failure at all.
    void badAmountsFailAfterTheRateLines_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message"); // empty: no failure

        const QString notANumber = u"Amount is not a number."_s;
        QTest::newRow("empty: nothing to report") << QString() << u"USD"_s << QString();
        QTest::newRow("blanks: nothing to report") << u"   "_s << u"USD"_s << QString();
        QTest::newRow("letters") << u"12abc"_s << u"USD"_s << notANumber;
        QTest::newRow("NaN") << u"NaN"_s << u"USD"_s << notANumber;
        QTest::newRow("nan") << u"nan"_s << u"USD"_s << notANumber;
        QTest::newRow("Infinity") << u"Infinity"_s << u"USD"_s << notANumber;
        QTest::newRow("inf") << u"-inf"_s << u"USD"_s << notANumber;
        // 1E+999 overflows while it is read, so it counts as not a number; a product that
        // overflows after reading has its own message below.
        QTest::newRow("beyond the double range") << u"1E+999"_s << u"USD"_s << notANumber;
        QTest::newRow("German decimal comma under US settings") << u"1,5"_s << u"USD"_s << notANumber;
        // 1,048,576 nines exceed the double range while being read, so they too are not a number.
        QTest::newRow("1 MB of digits") << QString(1024 * 1024, u'9') << u"USD"_s << notANumber;
        QTest::newRow("1 MB of letters") << QString(1024 * 1024, u'x') << u"USD"_s << notANumber;
        // 1E+308 × 185.27 and -1.797...E+308 × 1.1794 both pass the largest double, about
        // 1.8E+308.
        QTest::newRow("1E+308 times the rate of JPY")
            << u"1E+308"_s << u"JPY"_s << u"The converted amount is beyond the number range."_s;
        QTest::newRow("largest double times the rate of USD")
            << u"-1.79769313486232E+308"_s << u"USD"_s
            << u"The converted amount is beyond the number range."_s;
    }

    void badAmountsFailAfterTheRateLines()
    {
        QFETCH(QString, amount);
        QFETCH(QString, to);
        QFETCH(QString, message);

        const Computation computation = conversion::convert({amount, u"EUR"_s, to}, shipped(), unitedStates);
        QVERIFY(textOf(computation, u"lblRate"_s).startsWith(u"1 EUR = "_s));
        // textOf gives a marker when nothing was written, so this equality needs an explicit empty
        // write to the result.
        QCOMPARE(textOf(computation, u"lblResult"_s), QString());
        if (message.isEmpty()) {
            QCOMPARE(computation.failure, std::nullopt);
        } else {
            QVERIFY(computation.failure);
            // The failure names the widget it concerns, here the amount field, together with the
            // message.
            QCOMPARE(*computation.failure, (Failure{u"txtAmount"_s, message}));
        }
    }

    void ratesFarApartOrMissingFail()
    {
        RateTable table;
        table.date = QDate(2026, 2, 6);
        table.rates = {{u"USD"_s, 1e-300}, {u"JPY"_s, 1e300}};
        // USD to JPY is 1e300 / 1e-300 = 1e600, beyond a double, so no rate line is written and
        // the failure points at the target list.
        Computation computation = conversion::convert({u"1"_s, u"USD"_s, u"JPY"_s}, table, unitedStates);
        QCOMPARE(computation.failure,
                 (Failure{u"cboTo"_s, u"The rate between USD and JPY is beyond the number range."_s}));
        QCOMPARE(textOf(computation, u"lblRate"_s), QString());

        // A tiny but sound rate still converts; only the amount overflows.
        computation = conversion::convert({u"1E+300"_s, u"USD"_s, u"EUR"_s}, table, unitedStates);
        QCOMPARE(textOf(computation, u"lblRate"_s), u"1 USD = 1E+300 EUR"_s);
        QCOMPARE(computation.failure,
                 (Failure{u"txtAmount"_s, u"The converted amount is beyond the number range."_s}));

        // A currency absent from the table fails on the target list, with a hint to import rates.
        computation = conversion::convert({u"1"_s, u"EUR"_s, u"GBP"_s}, table, unitedStates);
        QCOMPARE(computation.failure,
                 (Failure{u"cboTo"_s, u"There is no rate for GBP. Please import a daily rates file."_s}));
    }

    // Typed rates are read with the regional settings and must lie in the stated range, with
    // 1,000,000,000 itself accepted; the message formats the bounds with the same settings.
    void typedRates_data()
    {
        QTest::addColumn<bool>("inGerman");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("rate");     // when sound
        QTest::addColumn<QString>("message"); // empty: sound

        QTest::newRow("plain") << false << u"1.2"_s << 1.2 << QString();
        QTest::newRow("grouped") << false << u"19,900.5"_s << 19900.5 << QString();
        QTest::newRow("German") << true << u"1,1794"_s << 1.1794 << QString();
        QTest::newRow("empty") << false << QString() << 0.0 << u"Rate is not a number."_s;
        QTest::newRow("word") << false << u"NaN"_s << 0.0 << u"Rate is not a number."_s;
        QTest::newRow("zero") << false << u"0"_s << 0.0 << u"Rate must be greater than 0."_s;
        QTest::newRow("negative") << false << u"-1.5"_s << 0.0 << u"Rate must be greater than 0."_s;
        QTest::newRow("absurdly large")
            << false << u"5,000,000,000"_s << 0.0 << u"Rate must be between 0.000001 and 1,000,000,000."_s;
        QTest::newRow("absurdly small, German")
            << true << u"0,0000009"_s << 0.0 << u"Rate must be between 0,000001 and 1.000.000.000."_s;
        QTest::newRow("highest plausible") << false << u"1,000,000,000"_s << 1e9 << QString();
    }

    void typedRates()
    {
        QFETCH(bool, inGerman);
        QFETCH(QString, text);
        QFETCH(double, rate);
        QFETCH(QString, message);

        // The result holds either the rate or a failure naming the given widget; std::get on the
        // other alternative throws, which fails the test.
        const auto typed = conversion::readTypedRate(text, u"txtRate"_s, inGerman ? german : unitedStates);
        if (message.isEmpty())
            QCOMPARE(std::get<double>(typed), rate);
        else
            QCOMPARE(std::get<Failure>(typed), (Failure{u"txtRate"_s, message}));
    }

    // The line states the table's date in long form and its age in whole days from the given
    // today. Zero days reads "published today", and a today before the table's date reads "dated
    // after today".
    void ratesDateLine_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("setByHand");
        QTest::addColumn<QString>("text");

        QTest::newRow("same day") << QDate(2026, 2, 6) << QStringList()
                                  << u"Rates of Friday, February 6, 2026 "
                                     u"(published today)"_s;
        QTest::newRow("a day later") << QDate(2026, 2, 7) << QStringList()
                                     << u"Rates of Friday, February 6, 2026 (1 day old)"_s;
        QTest::newRow("months later")
            << QDate(2026, 12, 13) << QStringList() << u"Rates of Friday, February 6, 2026 (310 days old)"_s;
        // The day count is grouped by the regional settings, as 1,425 shows.
        QTest::newRow("years later, grouped")
            << QDate(2030, 1, 1) << QStringList() << u"Rates of Friday, February 6, 2026 (1,425 days old)"_s;
        QTest::newRow("clock behind") << QDate(2026, 1, 1) << QStringList()
                                      << u"Rates of Friday, February 6, 2026 (dated after today)"_s;
        // Currencies set by hand are appended after a semicolon, in the order given.
        QTest::newRow("set by hand")
            << QDate(2026, 2, 9) << QStringList{u"USD"_s, u"GBP"_s}
            << u"Rates of Friday, February 6, 2026 (3 days old); set by hand: USD, GBP"_s;
    }

    void ratesDateLine()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, setByHand);
        QFETCH(QString, text);

        RateTable table = shipped();
        table.setByHand = setByHand;
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(conversion::ratesDateText(table, today, locale, unitedStates), text);
        // A default table, with no date, gives the import prompt instead of a date line.
        QCOMPARE(conversion::ratesDateText(RateTable{}, today, locale, unitedStates),
                 u"No rates: please import a daily rates file."_s);
    }

    // The text names the bank and says where the rates came from: shipped with the program when
    // there is no origin, imported from a file name, or downloaded from a URL, followed by any
    // codes set by hand.
    void aboutSaysWhereTheRatesComeFrom()
    {
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        RateTable table = shipped();
        QString about = conversion::aboutText(table, locale);
        QVERIFY(about.contains(u"European Central Bank"_s));
        QVERIFY(about.contains(u"The rates in use are those of Friday, February 6, 2026, as shipped with the "
                               u"program."_s));
        QVERIFY(about.contains(u"connects to the network only when you ask it to"_s));

        table.origin = u"eurofxref-daily.xml"_s;
        table.setByHand = {u"USD"_s};
        about = conversion::aboutText(table, locale);
        QVERIFY(
            about.contains(u"of Friday, February 6, 2026, imported from eurofxref-daily.xml. Set by hand: "
                           u"USD."_s));

        table.origin = u"https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml"_s;
        about = conversion::aboutText(table, locale);
        QVERIFY(about.contains(
            u"downloaded from https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml."_s));
    }
};

QTEST_GUILESS_MAIN(ConversionTest)
#include "tst_conversion.moc"
