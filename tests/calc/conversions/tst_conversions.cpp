// The four converters as data: every option's factor and answer format, the cubic inches
// read back from the cubic feet as written, and where a conversion stops.
#include "calc/conversions/cubicmeasure.h"
#include "calc/conversions/liquids.h"
#include "calc/conversions/metrictoenglish.h"
#include "calc/conversions/volumebyweight.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Writes = QList<Write>;
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Computation)
Q_DECLARE_METATYPE(MetricToEnglish)
Q_DECLARE_METATYPE(LiquidMeasure)
Q_DECLARE_METATYPE(CubicMeasure)
Q_DECLARE_METATYPE(Material)

// Lets a failed comparison show the write, found by argument-dependent lookup.
char *toString(const Write &write)
{
    return QTest::toString(write.target + QLatin1String(" <- \"") + write.text + QLatin1Char('"'));
}

namespace
{

const RegionalSettings unitedStates =
    RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
const RegionalSettings german = RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));

// The current row's conversion of its number gives exactly one write, to `answerLabel`.
template <typename Option>
void checkOneAnswer(Computation (*convert)(Option, const QString &, const RegionalSettings &),
                    const QString &answerLabel)
{
    QFETCH(Option, conversion);
    QFETCH(QString, number);
    QFETCH(QString, answer);

    const Computation result = convert(conversion, number, unitedStates);
    QCOMPARE(result.writes, Writes{Write({answerLabel, answer})});
    QVERIFY(!result.failure);
}

} // namespace

class ConversionsTest : public QObject
{
    Q_OBJECT

private slots:
    void metricToEnglish_data();
    void metricToEnglish();
    void liquids_data();
    void liquids();
    void cubic_data();
    void cubic();
    void volumeByWeight_data();
    void volumeByWeight();
    void decimalCommaSettings();
    void stopsBeyondTheDoubleRange_data();
    void stopsBeyondTheDoubleRange();
};

void ConversionsTest::metricToEnglish_data()
{
    QTest::addColumn<MetricToEnglish>("conversion");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("answer");

    using enum MetricToEnglish;
    QTest::newRow("10 millimeters to inches") << MillimetersToInches << u"10"_s << u"0.3937"_s;
    QTest::newRow("12.7 millimeters, the product in full")
        << MillimetersToInches << u"12.7"_s << u"0.499999"_s;
    QTest::newRow("100 centimeters to inches") << CentimetersToInches << u"100"_s << u"39.37"_s;
    QTest::newRow("0.3 meters to feet") << MetersToFeet << u"0.3"_s << u"0.9843"_s;
    QTest::newRow("2 meters to yards") << MetersToYards << u"2"_s << u"2.1872"_s;
    QTest::newRow("1 kilometer to feet") << KilometersToFeet << u"1"_s << u"3281"_s;
    QTest::newRow("5 kilometers to miles") << KilometersToMiles << u"5"_s << u"3.107"_s;
    QTest::newRow("100 milliliters to fluid ounces") << MillilitersToFluidOunces << u"100"_s << u"3.38"_s;
    QTest::newRow("3 liters to pints") << LitersToPints << u"3"_s << u"6.3402"_s;
    QTest::newRow("3 liters to quarts") << LitersToQuarts << u"3"_s << u"3.1701"_s;
    QTest::newRow("4 liters to gallons") << LitersToGallons << u"4"_s << u"1.0568"_s;
    QTest::newRow("2 grams to grains") << GramsToGrains << u"2"_s << u"30.86"_s;
    QTest::newRow("7 grams to ounces") << GramsToOunces << u"7"_s << u"0.2471"_s;
    QTest::newRow("1000 grams to pounds, divided, 4 decimals") << GramsToPounds << u"1000"_s << u"2.2046"_s;
    QTest::newRow("1 gram to pounds") << GramsToPounds << u"1"_s << u"0.0022"_s;
    QTest::newRow("1234567 grams to pounds, grouped") << GramsToPounds << u"1234567"_s << u"2,721.7086"_s;
    QTest::newRow("empty entry, grams to pounds") << GramsToPounds << QString() << u"0.0000"_s;
    QTest::newRow("70 kilograms to pounds") << KilogramsToPounds << u"70"_s << u"154.322"_s;
    QTest::newRow("1.1 kilograms to pounds") << KilogramsToPounds << u"1.1"_s << u"2.42506"_s;
    QTest::newRow("100 celsius") << CelsiusToFahrenheit << u"100"_s << u"212"_s;
    QTest::newRow("-40 celsius") << CelsiusToFahrenheit << u"-40"_s << u"-40"_s;
    QTest::newRow("37 celsius") << CelsiusToFahrenheit << u"37"_s << u"98.6"_s;
    QTest::newRow("0 celsius") << CelsiusToFahrenheit << u"0"_s << u"32"_s;
    QTest::newRow("no number reads 0, celsius") << CelsiusToFahrenheit << u"warm"_s << u"32"_s;
    QTest::newRow("lenient reading stops at the comma") << KilometersToFeet << u"1,5"_s << u"3281"_s;
    QTest::newRow("huge product in exponent form") << KilometersToFeet << u"1e300"_s << u"3.281E+303"_s;
}

void ConversionsTest::metricToEnglish()
{
    checkOneAnswer(&convertMetricToEnglish, u"Label2"_s);
}

void ConversionsTest::liquids_data()
{
    QTest::addColumn<LiquidMeasure>("conversion");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("answer");

    using enum LiquidMeasure;
    QTest::newRow("3 cups to pints") << CupToPint << u"3"_s << u"1.5"_s;
    QTest::newRow("3 pints to cups") << PintToCup << u"3"_s << u"6"_s;
    QTest::newRow("1 cup to quarts") << CupToQuart << u"1"_s << u"0.25"_s;
    QTest::newRow("1.5 quarts to cups") << QuartToCup << u"1.5"_s << u"6"_s;
    QTest::newRow("5 pints to quarts") << PintToQuart << u"5"_s << u"2.5"_s;
    QTest::newRow("0.75 quarts to pints") << QuartToPint << u"0.75"_s << u"1.5"_s;
    QTest::newRow("3 quarts to gallons") << QuartToGallon << u"3"_s << u"0.75"_s;
    QTest::newRow("2.5 gallons to quarts") << GallonToQuart << u"2.5"_s << u"10"_s;
    QTest::newRow("1 pint to gallons") << PintToGallon << u"1"_s << u"0.125"_s;
    QTest::newRow("7 pints to gallons") << PintToGallon << u"7"_s << u"0.875"_s;
    QTest::newRow("2.5 gallons to pints") << GallonToPint << u"2.5"_s << u"20"_s;
    QTest::newRow("-1 cup to quarts") << CupToQuart << u"-1"_s << u"-0.25"_s;
    QTest::newRow("empty entry reads 0") << GallonToPint << QString() << u"0"_s;
    QTest::newRow("a third of a cup, 15 digits")
        << CupToPint << u"0.3333333333333333"_s << u"0.166666666666667"_s;
}

void ConversionsTest::liquids()
{
    checkOneAnswer(&convertLiquid, u"Label3"_s);
}

void ConversionsTest::cubic_data()
{
    QTest::addColumn<CubicMeasure>("conversion");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("answer");

    using enum CubicMeasure;
    QTest::newRow("1 cubic foot to inches") << FeetToInches << u"1"_s << u"1,728.000"_s;
    QTest::newRow("1000 cubic feet to inches") << FeetToInches << u"1000"_s << u"1,728,000.000"_s;
    QTest::newRow("1 cubic inch to feet") << InchesToFeet << u"1"_s << u"0.001"_s;
    QTest::newRow("100 cubic inches to feet") << InchesToFeet << u"100"_s << u"0.058"_s;
    QTest::newRow("0.864 cubic inches, half away from zero") << InchesToFeet << u"0.864"_s << u"0.001"_s;
    QTest::newRow("0.5 cubic inches to feet") << InchesToFeet << u"0.5"_s << u"0.000"_s;
    QTest::newRow("2 cubic yards to feet") << YardsToFeet << u"2"_s << u"54.000"_s;
    QTest::newRow("10 cubic feet to yards") << FeetToYards << u"10"_s << u"0.370"_s;
    QTest::newRow("-13.5 cubic feet to yards") << FeetToYards << u"-13.5"_s << u"-0.500"_s;
    QTest::newRow("empty entry reads 0") << YardsToFeet << QString() << u"0.000"_s;
}

void ConversionsTest::cubic()
{
    checkOneAnswer(&convertCubic, u"Label2"_s);
}

void ConversionsTest::volumeByWeight_data()
{
    QTest::addColumn<Material>("material");
    QTest::addColumn<QString>("pounds");
    QTest::addColumn<QString>("cubicFeet");
    QTest::addColumn<QString>("cubicInches");

    using enum Material;
    QTest::newRow("water, 62.4 pounds") << Water << u"62.4"_s << u"1.0000"_s << u"1728"_s;
    QTest::newRow("water, 1 pound: inches from the feet as written")
        << Water << u"1"_s << u"0.0160"_s << u"27.648"_s;
    QTest::newRow("iron, 490 pounds") << Iron << u"490"_s << u"1.0000"_s << u"1728"_s;
    QTest::newRow("steel, 974 pounds") << Steel << u"974"_s << u"2.0000"_s << u"3456"_s;
    QTest::newRow("aluminum, 100 pounds") << Aluminum << u"100"_s << u"0.5917"_s << u"1022.4576"_s;
    QTest::newRow("lead, 1000 pounds") << Lead << u"1000"_s << u"1.4184"_s << u"2450.9952"_s;
    QTest::newRow("glass, 81 pounds") << Glass << u"81"_s << u"0.5000"_s << u"864"_s;
    QTest::newRow("gasoline, 21 pounds") << Gasoline << u"21"_s << u"0.5000"_s << u"864"_s;
    QTest::newRow("air, 1 pound") << Air << u"1"_s << u"12.3916"_s << u"21412.6848"_s;
    QTest::newRow("oxygen, 1000 pounds: grouped feet read back")
        << Oxygen << u"1000"_s << u"11,210.7623"_s << u"19372197.2544"_s;
    QTest::newRow("pine, 100 pounds: not 5760") << PineWood << u"100"_s << u"3.3333"_s << u"5759.9424"_s;
    QTest::newRow("oak, 51 pounds") << OakWood << u"51"_s << u"1.0000"_s << u"1728"_s;
    QTest::newRow("empty entry reads 0") << Lead << QString() << u"0.0000"_s << u"0"_s;
}

void ConversionsTest::volumeByWeight()
{
    QFETCH(Material, material);
    QFETCH(QString, pounds);
    QFETCH(QString, cubicFeet);
    QFETCH(QString, cubicInches);

    const Computation result = computeVolumeByWeight(material, pounds, unitedStates);
    QCOMPARE(result.writes, Writes({{u"Label4"_s, cubicFeet}, {u"Label5"_s, cubicInches}}));
    QVERIFY(!result.failure);
}

void ConversionsTest::decimalCommaSettings()
{
    // The entry is read with "." whatever the region; the answers are written, and the
    // cubic feet read back, in the regional format.
    QCOMPARE(convertMetricToEnglish(MetricToEnglish::GramsToPounds, u"1234567"_s, german).writes,
             Writes{Write({u"Label2"_s, u"2.721,7086"_s})});
    QCOMPARE(convertLiquid(LiquidMeasure::CupToPint, u"3"_s, german).writes,
             Writes{Write({u"Label3"_s, u"1,5"_s})});
    QCOMPARE(convertCubic(CubicMeasure::FeetToInches, u"1.5"_s, german).writes,
             Writes{Write({u"Label2"_s, u"2.592,000"_s})});
    const Computation oxygen = computeVolumeByWeight(Material::Oxygen, u"1000"_s, german);
    QCOMPARE(oxygen.writes, Writes({{u"Label4"_s, u"11.210,7623"_s}, {u"Label5"_s, u"19372197,2544"_s}}));
    QVERIFY(!oxygen.failure);
}

void ConversionsTest::stopsBeyondTheDoubleRange_data()
{
    QTest::addColumn<Computation>("result");
    QTest::addColumn<QStringList>("written"); // answers written before the stop
    QTest::addColumn<QString>("message");

    const QString tooLarge = u"The number is too large."_s;
    const QString answerTooLarge = u"The answer is too large to show."_s;
    QTest::newRow("metric, number beyond the range")
        << convertMetricToEnglish(MetricToEnglish::MetersToFeet, u"1e309"_s, unitedStates) << QStringList()
        << tooLarge;
    QTest::newRow("metric, product beyond the range")
        << convertMetricToEnglish(MetricToEnglish::KilometersToFeet, u"1e306"_s, unitedStates)
        << QStringList() << answerTooLarge;
    QTest::newRow("celsius, product beyond the range")
        << convertMetricToEnglish(MetricToEnglish::CelsiusToFahrenheit, u"-1.7e308"_s, unitedStates)
        << QStringList() << answerTooLarge;
    QTest::newRow("liquids, product beyond the range")
        << convertLiquid(LiquidMeasure::GallonToPint, u"1e308"_s, unitedStates) << QStringList()
        << answerTooLarge;
    QTest::newRow("cubic, number beyond the range")
        << convertCubic(CubicMeasure::InchesToFeet, u"9e999"_s, unitedStates) << QStringList() << tooLarge;
    QTest::newRow("cubic, product beyond the range")
        << convertCubic(CubicMeasure::FeetToInches, u"1e306"_s, unitedStates) << QStringList()
        << answerTooLarge;
    QTest::newRow("volume, weight beyond the range")
        << computeVolumeByWeight(Material::Iron, u"1e400"_s, unitedStates) << QStringList()
        << u"The weight is too large."_s;
    QTest::newRow("volume, cubic feet beyond the range")
        << computeVolumeByWeight(Material::Air, u"1e308"_s, unitedStates) << QStringList()
        << u"Cubic Feet is too large for this weight."_s;
    QTest::newRow("volume, cubic inches beyond the range, cubic feet written")
        << computeVolumeByWeight(Material::Water, u"1e307"_s, unitedStates) << QStringList{u"Label4"_s}
        << u"Cubic Inches is too large for this weight."_s;
}

void ConversionsTest::stopsBeyondTheDoubleRange()
{
    QFETCH(Computation, result);
    QFETCH(QStringList, written);
    QFETCH(QString, message);

    QStringList targets;
    for (const Write &write : std::as_const(result.writes))
        targets << write.target;
    QCOMPARE(targets, written);
    QVERIFY(result.failure);
    QCOMPARE(result.failure->field, u"Text1"_s); // the focus goes back to the entry
    QCOMPARE(result.failure->message, message);
}

QTEST_APPLESS_MAIN(ConversionsTest)
#include "tst_conversions.moc"
