// The button bar's panels against the panel designs, label by label, and what their
// clicks and pointer movements ask of the frame (a recording stand-in for it).

#include <QLabel>
#include <QTest>

#include "buttonbar/handcursor.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/fakeframe.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

enum Kind { Button, CloseAll, Heading, Link };

// Every label of every panel, transcribed from the panel designs. Category buttons on
// the category panels are named Label21 (Fractions) to Label30 (Home).
struct ExpectedLabel {
    const char *panel;
    const char *name;
    Kind kind;
    const char *caption;
    int left, top, width, height; // twips
    const char *toolTip;
    const char *opens; // panel or window; "*currency" for the currency program
};

const ExpectedLabel expectedLabels[] = {
    {"frmBar", "Label1", Button, "Fractions", 120, 240, 1215, 375, "Functions & Converting", "Fraction"},
    {"frmBar", "Label2", Button, "English/Metric", 120, 720, 1215, 375, "Conversions", "English"},
    {"frmBar", "Label3", Button, "Mass", 120, 1200, 1215, 375, "Finding Mass & Volume", "Mass"},
    {"frmBar", "Label4", Button, "Computer", 120, 1680, 1215, 375, "Conversions", "Computer"},
    {"frmBar", "Label5", Button, "Geometry", 120, 2160, 1215, 375, "Finding Geometric Measurments",
     "Geometry"},
    {"frmBar", "Label10", Button, "Trigonometry", 120, 2640, 1215, 375, "Angles & Triangles", "TrigFunc"},
    {"frmBar", "Label6", Button, "Measurement", 120, 3120, 1215, 375, "Conversions", "Meas"},
    {"frmBar", "Label7", Button, "Engineering", 120, 3600, 1215, 375, "Calculations", "Engin"},
    {"frmBar", "Label8", Button, "Shopping", 120, 4080, 1215, 375, "Sales, Tax & Interest", "Shop"},
    {"frmBar", "Label9", Button, "Home", 120, 4560, 1215, 375, "Household & Personal", "home"},
    {"frmBar", "Label11", CloseAll, "Close All", 120, 5040, 1215, 375, "Close All Windows", ""},
    // Fraction
    {"Fraction", "Label1", Heading, "Fractions", 120, 240, 1215, 255, "", ""},
    {"Fraction", "Label3", Link, "Fraction to Decimal", 240, 600, 1095, 375, "", "Form11"},
    {"Fraction", "Label22", Button, "English/Metric", 120, 2040, 1215, 255, "Conversions", "English"},
    {"Fraction", "Label23", Button, "Mass", 120, 2400, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"Fraction", "Label24", Button, "Computer", 120, 2760, 1215, 255, "Conversions", "Computer"},
    {"Fraction", "Label25", Button, "Geometry", 120, 3120, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"Fraction", "Label26", Button, "Trigonometry", 120, 3480, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"Fraction", "Label27", Button, "Measurement", 120, 3840, 1215, 255, "Conversions", "Meas"},
    {"Fraction", "Label28", Button, "Engineering", 120, 4200, 1215, 255, "Calculations", "Engin"},
    {"Fraction", "Label29", Button, "Shopping", 120, 4560, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"Fraction", "Label30", Button, "Home", 120, 4920, 1215, 255, "Household & Personal", "home"},
    {"Fraction", "Label14", CloseAll, "Close All", 120, 5280, 1215, 255, "Close All Windows", ""},
    // English
    {"English", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"English", "Label1", Heading, "English/Metric", 120, 600, 1215, 255, "", ""},
    {"English", "Label5", Link, "Metric to English", 240, 1440, 975, 375, "", "Form31"},
    {"English", "Label23", Button, "Mass", 120, 1920, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"English", "Label24", Button, "Computer", 120, 2280, 1215, 255, "Conversions", "Computer"},
    {"English", "Label25", Button, "Geometry", 120, 2640, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"English", "Label26", Button, "Trigonometry", 120, 3000, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"English", "Label27", Button, "Measurement", 120, 3360, 1215, 255, "Conversions", "Meas"},
    {"English", "Label28", Button, "Engineering", 120, 3720, 1215, 255, "Calculations", "Engin"},
    {"English", "Label29", Button, "Shopping", 120, 4080, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"English", "Label30", Button, "Home", 120, 4440, 1215, 255, "Household & Personal", "home"},
    {"English", "Label14", CloseAll, "Close All", 120, 4800, 1215, 255, "Close All Windows", ""},
    // Mass
    {"Mass", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"Mass", "Label22", Button, "English/Metric", 120, 600, 1215, 255, "Conversions", "English"},
    {"Mass", "Label1", Heading, "Mass", 120, 960, 1215, 255, "", ""},
    {"Mass", "Label5", Link, "Volume by Weight", 240, 1800, 975, 375, "", "Form9"},
    {"Mass", "Label24", Button, "Computer", 120, 2760, 1215, 255, "Conversions", "Computer"},
    {"Mass", "Label25", Button, "Geometry", 120, 3120, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"Mass", "Label26", Button, "Trigonometry", 120, 3480, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"Mass", "Label27", Button, "Measurement", 120, 3840, 1215, 255, "Conversions", "Meas"},
    {"Mass", "Label28", Button, "Engineering", 120, 4200, 1215, 255, "Calculations", "Engin"},
    {"Mass", "Label29", Button, "Shopping", 120, 4560, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"Mass", "Label30", Button, "Home", 120, 4920, 1215, 255, "Household & Personal", "home"},
    {"Mass", "Label14", CloseAll, "Close All", 120, 5280, 1215, 255, "Close All Windows", ""},
    // Computer
    {"Computer", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"Computer", "Label22", Button, "English/Metric", 120, 600, 1215, 255, "Conversions", "English"},
    {"Computer", "Label23", Button, "Mass", 120, 960, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"Computer", "Label1", Heading, "Computer", 120, 1320, 1215, 255, "", ""},
    {"Computer", "Label5", Link, "Number to Binary", 240, 2040, 975, 375, "", "frmBinary"},
    {"Computer", "Label25", Button, "Geometry", 120, 2880, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"Computer", "Label26", Button, "Trigonometry", 120, 3240, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"Computer", "Label27", Button, "Measurement", 120, 3600, 1215, 255, "Conversions", "Meas"},
    {"Computer", "Label28", Button, "Engineering", 120, 3960, 1215, 255, "Calculations", "Engin"},
    {"Computer", "Label29", Button, "Shopping", 120, 4320, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"Computer", "Label30", Button, "Home", 120, 4680, 1215, 255, "Household & Personal", "home"},
    {"Computer", "Label14", CloseAll, "Close All", 120, 5040, 1215, 255, "Close All Windows", ""},
    // Geometry
    {"Geometry", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"Geometry", "Label22", Button, "English/Metric", 120, 600, 1215, 255, "Conversions", "English"},
    {"Geometry", "Label23", Button, "Mass", 120, 960, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"Geometry", "Label24", Button, "Computer", 120, 1320, 1215, 255, "Conversions", "Computer"},
    {"Geometry", "Label1", Heading, "Geometry", 120, 1680, 1215, 255, "", ""},
    {"Geometry", "Label3", Link, "Area", 240, 2040, 855, 255, "", "Form6"},
    {"Geometry", "Label7", Link, "Perimeter", 120, 2520, 1095, 255, "", "Form20"},
    {"Geometry", "Label9", Link, "Circumference", 120, 2760, 1095, 255, "", "Form19"},
    {"Geometry", "Label26", Button, "Trigonometry", 120, 3120, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"Geometry", "Label27", Button, "Measurement", 120, 3480, 1215, 255, "Conversions", "Meas"},
    {"Geometry", "Label28", Button, "Engineering", 120, 3840, 1215, 255, "Calculations", "Engin"},
    {"Geometry", "Label29", Button, "Shopping", 120, 4200, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"Geometry", "Label30", Button, "Home", 120, 4560, 1215, 255, "Household & Personal", "home"},
    {"Geometry", "Label15", CloseAll, "Close All", 120, 4920, 1215, 255, "Close All Windows", ""},
    // TrigFunc
    {"TrigFunc", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"TrigFunc", "Label22", Button, "English/Metric", 120, 600, 1215, 255, "Conversions", "English"},
    {"TrigFunc", "Label23", Button, "Mass", 120, 960, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"TrigFunc", "Label24", Button, "Computer", 120, 1320, 1215, 255, "Conversions", "Computer"},
    {"TrigFunc", "Label25", Button, "Geometry", 120, 1680, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"TrigFunc", "Label1", Heading, "Trigonometry", 120, 2040, 1215, 255, "", ""},
    {"TrigFunc", "Label3", Link, "The Right Triangle", 240, 2400, 975, 375, "", "Trig"},
    {"TrigFunc", "Label27", Button, "Measurement", 120, 3840, 1215, 255, "Conversions", "Meas"},
    {"TrigFunc", "Label28", Button, "Engineering", 120, 4200, 1215, 255, "Calculations", "Engin"},
    {"TrigFunc", "Label29", Button, "Shopping", 120, 4560, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"TrigFunc", "Label30", Button, "Home", 120, 4920, 1215, 255, "Household & Personal", "home"},
    {"TrigFunc", "Label15", CloseAll, "Close All", 120, 5280, 1215, 255, "Close All Windows", ""},
    // Meas
    {"Meas", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"Meas", "Label22", Button, "English/Metric", 120, 600, 1215, 255, "Conversions", "English"},
    {"Meas", "Label23", Button, "Mass", 120, 960, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"Meas", "Label24", Button, "Computer", 120, 1320, 1215, 255, "Conversions", "Computer"},
    {"Meas", "Label25", Button, "Geometry", 120, 1680, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"Meas", "Label26", Button, "Trigonometry", 120, 2040, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"Meas", "Label1", Heading, "Measurement", 120, 2400, 1215, 255, "", ""},
    {"Meas", "Label5", Link, "Cubic Measurement", 240, 3240, 1110, 375, "", "Form13"},
    {"Meas", "Label7", Link, "Liquids", 360, 3720, 855, 255, "", "Liquid"},
    {"Meas", "Label28", Button, "Engineering", 120, 4080, 1215, 255, "Calculations", "Engin"},
    {"Meas", "Label29", Button, "Shopping", 120, 4440, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"Meas", "Label30", Button, "Home", 120, 4800, 1215, 255, "Household & Personal", "home"},
    {"Meas", "Label14", CloseAll, "Close All", 120, 5160, 1215, 255, "Close All Windows", ""},
    // Engin
    {"Engin", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"Engin", "Label22", Button, "English/Metric", 120, 600, 1215, 255, "Conversions", "English"},
    {"Engin", "Label23", Button, "Mass", 120, 960, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"Engin", "Label24", Button, "Computer", 120, 1320, 1215, 255, "Conversions", "Computer"},
    {"Engin", "Label25", Button, "Geometry", 120, 1680, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"Engin", "Label26", Button, "Trigonometry", 120, 2040, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"Engin", "Label27", Button, "Measurement", 120, 2400, 1215, 255, "Conversions", "Meas"},
    {"Engin", "Label1", Heading, "Engineering", 120, 2760, 1215, 255, "", ""},
    {"Engin", "Label7", Link, "Equations", 240, 3880, 975, 255, "", "frmEvalTest"},
    {"Engin", "Label15", Link, "Prime Numbers", 120, 4200, 1215, 255, "", "frmPrime"},
    {"Engin", "Label29", Button, "Shopping", 120, 4560, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"Engin", "Label30", Button, "Home", 120, 4920, 1215, 255, "Household & Personal", "home"},
    {"Engin", "Label14", CloseAll, "Close All", 120, 5280, 1215, 255, "Close All Windows", ""},
    // Shop
    {"Shop", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"Shop", "Label22", Button, "English/Metric", 120, 600, 1215, 255, "Conversions", "English"},
    {"Shop", "Label23", Button, "Mass", 120, 960, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"Shop", "Label24", Button, "Computer", 120, 1320, 1215, 255, "Conversions", "Computer"},
    {"Shop", "Label25", Button, "Geometry", 120, 1680, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"Shop", "Label26", Button, "Trigonometry", 120, 2040, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"Shop", "Label27", Button, "Measurement", 120, 2400, 1215, 255, "Conversions", "Meas"},
    {"Shop", "Label28", Button, "Engineering", 120, 2760, 1215, 255, "Calculations", "Engin"},
    {"Shop", "Label1", Heading, "Shopping", 120, 3120, 1215, 255, "", ""},
    {"Shop", "Label3", Link, "Sales Tax", 240, 3570, 975, 255, "", "Form1"},
    {"Shop", "Label7", Link, "Home Loan", 240, 4320, 975, 255, "", "Amour"},
    {"Shop", "Label9", Link, "Currency Exchange", 240, 4680, 975, 375, "", "*currency"},
    {"Shop", "Label16", Link, "Debt Indicator", 240, 5160, 975, 375, "", "danger"},
    {"Shop", "Label30", Button, "Home", 120, 5640, 1215, 255, "Household & Personal", "home"},
    {"Shop", "Label15", CloseAll, "Close All", 120, 6000, 1215, 255, "Close All Windows", ""},
    // home
    {"home", "Label21", Button, "Fractions", 120, 240, 1215, 255, "Functions & Conversions", "Fraction"},
    {"home", "Label22", Button, "English/Metric", 120, 600, 1215, 255, "Conversions", "English"},
    {"home", "Label23", Button, "Mass", 120, 960, 1215, 255, "Finding Mass & Volume", "Mass"},
    {"home", "Label24", Button, "Computer", 120, 1320, 1215, 255, "Conversions", "Computer"},
    {"home", "Label25", Button, "Geometry", 120, 1680, 1215, 255, "Finding Geometric Measurements",
     "Geometry"},
    {"home", "Label26", Button, "Trigonometry", 120, 2040, 1215, 255, "Angles & Triangles", "TrigFunc"},
    {"home", "Label27", Button, "Measurement", 120, 2400, 1215, 255, "Conversions", "Meas"},
    {"home", "Label28", Button, "Engineering", 120, 2760, 1215, 255, "Calculations", "Engin"},
    {"home", "Label29", Button, "Shopping", 120, 3120, 1215, 255, "Sales, Tax, & Interest", "Shop"},
    {"home", "Label5", Heading, "Home", 120, 3480, 1215, 255, "", ""},
    {"home", "Label1", Link, "Auto Costs", 240, 3840, 1095, 255, "", "Form5"},
    {"home", "Label3", Link, "Appliance Cost", 240, 4200, 1095, 375, "", "Form12"},
    {"home", "Label15", CloseAll, "Close All", 120, 5640, 1215, 255, "Close All Windows", ""},

};

QString str(const char *text)
{
    return QString::fromUtf8(text);
}

QStringList expectedNames(const QString &panel)
{
    QStringList names;
    for (const ExpectedLabel &label : expectedLabels) {
        if (str(label.panel) == panel)
            names << str(label.name);
    }
    return names;
}

const QStringList allPanels = {u"frmBar"_s,   u"Fraction"_s, u"English"_s,  u"Mass"_s,
                               u"Computer"_s, u"Geometry"_s, u"TrigFunc"_s, u"Meas"_s,
                               u"Engin"_s,    u"Shop"_s,     u"home"_s};

// Every window a link can open, as the finished suite has them.
const QStringList allWindows = {u"Form11"_s,      u"Form31"_s,   u"Form9"_s, u"frmBinary"_s, u"Form6"_s,
                                u"Form20"_s,      u"Form19"_s,   u"Trig"_s,  u"Form13"_s,    u"Liquid"_s,
                                u"frmEvalTest"_s, u"frmPrime"_s, u"Form1"_s, u"Amour"_s,     u"danger"_s,
                                u"Form5"_s,       u"Form12"_s};

QColor windowColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

} // namespace

class TestButtonBarPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void catalogEntry_data();
    void catalogEntry();
    void panel_data();
    void panel();
    void label_data();
    void label();

    void categoryButtonsOpenTheirPanels_data();
    void categoryButtonsOpenTheirPanels();
    void headingIsInert_data();
    void headingIsInert();
    void closeAllClosesAll_data();
    void closeAllClosesAll();
    void link_data();
    void link();
    void linkToMissingWindowStaysSilent();

    void highlightFollowsPointer();
    void rootPanelNeverChangesLook();

private:
    QWidget *open(const QString &panel);

    RegionalSettings settings_ =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame frame_;
    std::unique_ptr<QWidget> panel_;
};

QWidget *TestButtonBarPanels::open(const QString &name)
{
    const WindowEntry *entry = findWindowEntry(name);
    if (!entry)
        return nullptr;
    panel_.reset(entry->create(WindowContext{settings_, frame_}));
    return panel_.get();
}

void TestButtonBarPanels::init()
{
    frame_.calls.clear();
    frame_.available = allWindows + allPanels;
}

void TestButtonBarPanels::cleanup()
{
    panel_.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestButtonBarPanels::catalogEntry_data()
{
    QTest::addColumn<QString>("panel");
    for (const QString &panel : allPanels)
        QTest::newRow(qPrintable(panel)) << panel;
}

void TestButtonBarPanels::catalogEntry()
{
    QFETCH(QString, panel);
    const WindowEntry *entry = findWindowEntry(panel);
    QVERIFY(entry);
    QCOMPARE(entry->kind, WindowKind::Panel);
    QCOMPARE(entry->leftTwips, 0);
    QCOMPARE(entry->topTwips, std::optional<int>(0));
    QWidget *widget = open(panel);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), panel);
}

void TestButtonBarPanels::panel_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("heightTwips");
    QTest::addColumn<int>("lineBottomTwips");
    QTest::addColumn<bool>("buttonFace");

    QTest::newRow("root panel") << u"frmBar"_s << u"ButtonBar"_s << 8715 << 8640 << true;
    QTest::newRow("Fractions") << u"Fraction"_s << u"Fractions"_s << 8715 << 8640 << false;
    QTest::newRow("English/Metric") << u"English"_s << u"EnglishMetric"_s << 8715 << 8640 << false;
    QTest::newRow("Mass") << u"Mass"_s << u"Mass"_s << 8715 << 8640 << false;
    QTest::newRow("Computer, shorter") << u"Computer"_s << u"Computer"_s << 8385 << 8280 << false;
    QTest::newRow("Geometry, short line") << u"Geometry"_s << u"Geometry"_s << 8715 << 8040 << false;
    QTest::newRow("Trigonometry, button face") << u"TrigFunc"_s << u"Trigonometry"_s << 8715 << 8640 << true;
    QTest::newRow("Measurement") << u"Meas"_s << u"Measurement"_s << 8715 << 8640 << false;
    QTest::newRow("Engineering") << u"Engin"_s << u"Engineering"_s << 8715 << 8640 << false;
    QTest::newRow("Shopping, line to the bottom") << u"Shop"_s << u"Shopping"_s << 8715 << 8760 << false;
    QTest::newRow("Home") << u"home"_s << u"Home"_s << 8715 << 8640 << false;
}

void TestButtonBarPanels::panel()
{
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    QFETCH(int, heightTwips);
    QFETCH(int, lineBottomTwips);
    QFETCH(bool, buttonFace);

    QWidget *widget = open(panel);
    QVERIFY(widget);
    QCOMPARE(widget->windowTitle(), caption);
    QCOMPARE(widget->size(), QSize(twips(1575), twips(heightTwips)));
    const QColor background =
        buttonFace ? QApplication::palette().color(QPalette::Button) : QColor(192, 192, 192);
    QCOMPARE(windowColour(widget), background);

    // The 2-pixel line centred 1560 twips from the left, from the top to its bottom.
    const QImage image = widget->grab().toImage();
    const int lineX = twips(1560);
    const int bottom = std::min(twips(lineBottomTwips), widget->height());
    for (int y : {0, bottom - 1}) {
        QCOMPARE(image.pixelColor(lineX - 1, y), QColor(224, 224, 224));
        QCOMPARE(image.pixelColor(lineX, y), QColor(224, 224, 224));
        QCOMPARE(image.pixelColor(lineX - 2, y), background);
    }
    if (bottom < widget->height())
        QCOMPARE(image.pixelColor(lineX, bottom), background);

    // Nothing but the designed labels.
    QStringList names;
    for (const QLabel *label : widget->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        names << label->objectName();
    QStringList expected = expectedNames(panel);
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
}

void TestButtonBarPanels::label_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < int(std::size(expectedLabels)); ++index) {
        const ExpectedLabel &label = expectedLabels[index];
        QTest::addRow("%s %s %s", label.panel, label.name, label.caption) << index;
    }
}

void TestButtonBarPanels::label()
{
    QFETCH(int, index);
    const ExpectedLabel &expected = expectedLabels[index];
    const QString panel = str(expected.panel);
    const bool root = panel == u"frmBar"_s;

    QWidget *widget = open(panel);
    QVERIFY(widget);
    auto *label = widget->findChild<QLabel *>(str(expected.name), Qt::FindDirectChildrenOnly);
    QVERIFY(label);
    QCOMPARE(label->text(), str(expected.caption));
    QCOMPARE(label->geometry(),
             QRect(twips(expected.left), twips(expected.top), twips(expected.width), twips(expected.height)));
    QCOMPARE(label->toolTip(), str(expected.toolTip));

    const QFont font = label->font();
    QVERIFY(font.bold());
    const QColor text = label->palette().color(label->foregroundRole());
    if (expected.kind == Link) {
        QCOMPARE(font.family(), u"Small Fonts"_s);
        QCOMPARE(font.pointSizeF(), 6.75);
        QVERIFY(font.underline());
        QCOMPARE(text, QColor(0, 0, 128));
        QVERIFY(!label->autoFillBackground()); // transparent
        const QImage image = widget->grab(label->geometry()).toImage();
        QCOMPARE(image.pixelColor(0, 0), windowColour(widget)); // no border, the panel shows through
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    } else {
        const bool rootCloseAll = root && expected.kind == CloseAll;
        QCOMPARE(font.family(), rootCloseAll ? u"MS Sans Serif"_s : u"Arial"_s);
        QCOMPARE(font.pointSizeF(), 8.25);
        QVERIFY(!font.underline());
        QCOMPARE(text, expected.kind == CloseAll ? QColor(255, 0, 0) : QColor(0, 0, 0));
        QVERIFY(label->autoFillBackground());
        QCOMPARE(windowColour(label),
                 expected.kind == Heading ? QColor(255, 255, 192) : QColor(128, 255, 255));
        // A thin black border, whatever the text colour, around the filled box.
        const QImage image = widget->grab(label->geometry()).toImage();
        const QPoint inside(image.width() / 2, 1);
        for (QPoint edge : {QPoint(0, 0), QPoint(image.width() - 1, image.height() / 2),
                            QPoint(image.width() / 2, image.height() - 1), QPoint(0, image.height() - 1)})
            QCOMPARE(image.pixelColor(edge), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(inside), windowColour(label));
        const bool leftAligned = root && str(expected.caption) == u"English/Metric"_s;
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                 leftAligned ? Qt::AlignLeft : Qt::AlignHCenter);
    }

    if (expected.kind == Heading) {
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    } else {
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(label->cursor().hotSpot(), QPoint(5, 0));
        QCOMPARE(label->cursor().bitmap().size(), QSize(32, 32));
        QCOMPARE(label->cursor().bitmap().cacheKey(),
                 handCursor().bitmap().cacheKey()); // the one shared hand
    }
}

void TestButtonBarPanels::categoryButtonsOpenTheirPanels_data()
{
    QTest::addColumn<QString>("panel");
    for (const QString &panel : allPanels)
        QTest::newRow(qPrintable(panel)) << panel;
}

void TestButtonBarPanels::categoryButtonsOpenTheirPanels()
{
    QFETCH(QString, panel);
    QWidget *widget = open(panel);
    QVERIFY(widget);
    int buttons = 0;
    for (const ExpectedLabel &expected : expectedLabels) {
        if (str(expected.panel) != panel || expected.kind != Button)
            continue;
        frame_.calls.clear();
        QTest::mouseClick(widget->findChild<QLabel *>(str(expected.name)), Qt::LeftButton);
        QCOMPARE(frame_.calls, QStringList({u"sound"_s, u"open "_s + str(expected.opens)}));
        ++buttons;
    }
    QCOMPARE(buttons, panel == u"frmBar"_s ? 10 : 9);
}

void TestButtonBarPanels::headingIsInert_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("heading");
    for (const ExpectedLabel &expected : expectedLabels) {
        if (expected.kind == Heading)
            QTest::newRow(expected.caption) << str(expected.panel) << str(expected.name);
    }
}

void TestButtonBarPanels::headingIsInert()
{
    QFETCH(QString, panel);
    QFETCH(QString, heading);
    QWidget *widget = open(panel);
    QVERIFY(widget);
    QLabel *label = widget->findChild<QLabel *>(heading);
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(frame_.calls, QStringList());
}

void TestButtonBarPanels::closeAllClosesAll_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    for (const ExpectedLabel &expected : expectedLabels) {
        if (expected.kind == CloseAll)
            QTest::newRow(expected.panel) << str(expected.panel) << str(expected.name);
    }
}

void TestButtonBarPanels::closeAllClosesAll()
{
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QWidget *widget = open(panel);
    QVERIFY(widget);
    QTest::mouseClick(widget->findChild<QLabel *>(button), Qt::LeftButton);
    QCOMPARE(frame_.calls, QStringList({u"sound"_s, u"closeAll"_s}));
}

void TestButtonBarPanels::link_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("calls");
    for (const ExpectedLabel &expected : expectedLabels) {
        if (expected.kind != Link)
            continue;
        const QString opens = str(expected.opens);
        const QString action = opens == u"*currency"_s ? u"currency"_s : u"open "_s + opens;
        QTest::addRow("%s %s", expected.panel, expected.caption)
            << str(expected.panel) << str(expected.name) << QStringList({u"sound"_s, action});
    }
}

void TestButtonBarPanels::link()
{
    QFETCH(QString, panel);
    QFETCH(QString, link);
    QFETCH(QStringList, calls);
    QWidget *widget = open(panel);
    QVERIFY(widget);
    QTest::mouseClick(widget->findChild<QLabel *>(link), Qt::LeftButton);
    QCOMPARE(frame_.calls, calls);

    // A press on the link and a release beside it is no click.
    frame_.calls.clear();
    QLabel *label = widget->findChild<QLabel *>(link);
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(frame_.calls, QStringList());
}

void TestButtonBarPanels::linkToMissingWindowStaysSilent()
{
    frame_.available = allPanels; // no calculator built yet
    QWidget *widget = open(u"Shop"_s);
    QVERIFY(widget);
    QTest::mouseClick(widget->findChild<QLabel *>(u"Label7"_s), Qt::LeftButton); // Home Loan
    QTest::mouseClick(widget->findChild<QLabel *>(u"Label3"_s), Qt::LeftButton); // Sales Tax
    QCOMPARE(frame_.calls, QStringList());

    // The currency program is not a window of the suite: it is always started.
    QTest::mouseClick(widget->findChild<QLabel *>(u"Label9"_s), Qt::LeftButton);
    QCOMPARE(frame_.calls, QStringList({u"sound"_s, u"currency"_s}));

    // Availability is asked at the time of the click.
    frame_.calls.clear();
    frame_.available->append(u"Amour"_s);
    QTest::mouseClick(widget->findChild<QLabel *>(u"Label7"_s), Qt::LeftButton);
    QCOMPARE(frame_.calls, QStringList({u"sound"_s, u"open Amour"_s}));
}

void TestButtonBarPanels::highlightFollowsPointer()
{
    QWidget *widget = open(u"Shop"_s);
    QVERIFY(widget);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));

    const QStringList links = {u"Label3"_s, u"Label7"_s, u"Label9"_s, u"Label16"_s};
    auto highlighted = [&] {
        QStringList opaque;
        for (const QString &name : links) {
            if (widget->findChild<QLabel *>(name)->autoFillBackground())
                opaque << name;
        }
        return opaque;
    };
    auto moveOnto = [&](const QString &name) {
        QWidget *child = widget->findChild<QWidget *>(name);
        QTest::mouseMove(widget, child->geometry().center());
    };

    QCOMPARE(highlighted(), QStringList());
    moveOnto(u"Label7"_s);
    QTRY_COMPARE(highlighted(), QStringList({u"Label7"_s}));
    QCOMPARE(windowColour(widget->findChild<QLabel *>(u"Label7"_s)), QColor(223, 225, 232));

    // Buttons, the heading and Close All leave the highlight alone.
    for (const QString &other : {u"Label30"_s, u"Label1"_s, u"Label15"_s, u"Label21"_s}) {
        moveOnto(other);
        QTest::qWait(0);
        QCOMPARE(highlighted(), QStringList({u"Label7"_s}));
    }

    // Another link takes the highlight over.
    moveOnto(u"Label16"_s);
    QTRY_COMPARE(highlighted(), QStringList({u"Label16"_s}));

    // The panel's own background clears it: the gap left of the buttons.
    QTest::mouseMove(widget, QPoint(3, widget->height() / 2));
    QTRY_COMPARE(highlighted(), QStringList());

    // Coming back from the background straight onto a link.
    moveOnto(u"Label9"_s);
    QTRY_COMPARE(highlighted(), QStringList({u"Label9"_s}));
    QCOMPARE(frame_.calls, QStringList()); // pointer movement plays nothing
}

void TestButtonBarPanels::rootPanelNeverChangesLook()
{
    QWidget *widget = open(u"frmBar"_s);
    QVERIFY(widget);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    const QImage before = widget->grab().toImage();
    for (QLabel *label : widget->findChildren<QLabel *>())
        QTest::mouseMove(widget, label->geometry().center());
    QTest::mouseMove(widget, QPoint(3, 3));
    QCOMPARE(widget->grab().toImage(), before);
}

QTEST_MAIN(TestButtonBarPanels)
#include "tst_buttonbarpanels.moc"
