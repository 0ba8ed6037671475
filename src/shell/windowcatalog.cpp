#include "shell/windowcatalog.h"

#include "buttonbar/buttonbarpanel.h"
#include "calc/conversions/cubicconversionswindow.h"
#include "calc/conversions/liquidswindow.h"
#include "calc/conversions/metrictoenglishwindow.h"
#include "calc/conversions/volumebyweightwindow.h"
#include "calc/geometry/areawindow.h"
#include "calc/geometry/circumferencewindow.h"
#include "calc/geometry/perimeterwindow.h"
#include "calc/geometry/righttrianglewindow.h"
#include "calc/household/appliancecostwindow.h"
#include "calc/household/autocostswindow.h"
#include "calc/household/debtindicatorwindow.h"
#include "calc/household/homeloanwindow.h"
#include "calc/household/salestaxwindow.h"
#include "calc/household/yearsownedhelpdialog.h"
#include "calc/numbers/fractiontodecimalwindow.h"
#include "calc/numbers/numbertobinarywindow.h"
#include "calc/numbers/primenumberswindow.h"
#include "engines/equationswindow.h"
#include "tools/helpwindow.h"
#include "tools/numberpadwindow.h"

// Each window of the suite adds one line here when it is built.

const QList<WindowEntry> &windowCatalog()
{
    static const QList<WindowEntry> entries = {
        {QStringLiteral("frmBar"), WindowKind::Panel, 0, 0, buttonBarPanelCreator(QStringLiteral("frmBar"))},
        {QStringLiteral("Fraction"), WindowKind::Panel, 0, 0,
         buttonBarPanelCreator(QStringLiteral("Fraction"))},
        {QStringLiteral("English"), WindowKind::Panel, 0, 0,
         buttonBarPanelCreator(QStringLiteral("English"))},
        {QStringLiteral("Mass"), WindowKind::Panel, 0, 0, buttonBarPanelCreator(QStringLiteral("Mass"))},
        {QStringLiteral("Computer"), WindowKind::Panel, 0, 0,
         buttonBarPanelCreator(QStringLiteral("Computer"))},
        {QStringLiteral("Geometry"), WindowKind::Panel, 0, 0,
         buttonBarPanelCreator(QStringLiteral("Geometry"))},
        {QStringLiteral("TrigFunc"), WindowKind::Panel, 0, 0,
         buttonBarPanelCreator(QStringLiteral("TrigFunc"))},
        {QStringLiteral("Meas"), WindowKind::Panel, 0, 0, buttonBarPanelCreator(QStringLiteral("Meas"))},
        {QStringLiteral("Engin"), WindowKind::Panel, 0, 0, buttonBarPanelCreator(QStringLiteral("Engin"))},
        {QStringLiteral("Shop"), WindowKind::Panel, 0, 0, buttonBarPanelCreator(QStringLiteral("Shop"))},
        {QStringLiteral("home"), WindowKind::Panel, 0, 0, buttonBarPanelCreator(QStringLiteral("home"))},
        {QStringLiteral("Amour"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new HomeLoanWindow(context); }},
        {QStringLiteral("Form31"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new MetricToEnglishWindow(context); }},
        {QStringLiteral("Liquid"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new LiquidsWindow(context); }},
        {QStringLiteral("Form13"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new CubicConversionsWindow(context); }},
        {QStringLiteral("Form9"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new VolumeByWeightWindow(context); }},
        {QStringLiteral("Form1"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new SalesTaxWindow(context); }},
        {QStringLiteral("Form12"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new ApplianceCostWindow(context); }},
        {QStringLiteral("Form5"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new AutoCostsWindow(context); }},
        {QStringLiteral("Dialog"), WindowKind::TopLevel, 0, std::nullopt,
         [](const WindowContext &) -> QWidget * { return new YearsOwnedHelpDialog; }},
        {QStringLiteral("danger"), WindowKind::Calculator, 1700, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new DebtIndicatorWindow(context); }},
        {QStringLiteral("Form11"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new FractionToDecimalWindow(context); }},
        {QStringLiteral("frmBinary"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new NumberToBinaryWindow(context); }},
        {QStringLiteral("frmPrime"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new PrimeNumbersWindow(context); }},
        {QStringLiteral("Trig"), WindowKind::Calculator, 2000, 600,
         [](const WindowContext &context) -> QWidget * { return new RightTriangleWindow(context); }},
        {QStringLiteral("Form6"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new AreaWindow(context); }},
        {QStringLiteral("Form20"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new PerimeterWindow(context); }},
        {QStringLiteral("Form19"), WindowKind::Calculator, 1570, std::nullopt,
         [](const WindowContext &context) -> QWidget * { return new CircumferenceWindow(context); }},
        {QStringLiteral("frmEvalTest"), WindowKind::ToolWindow, 2000, 500,
         [](const WindowContext &) -> QWidget * { return new EquationsWindow; }},
        {QStringLiteral("Pad"), WindowKind::TopLevel, 0, std::nullopt,
         [](const WindowContext &) -> QWidget * { return new NumberPadWindow; }},
        {QStringLiteral("frmHelp"), WindowKind::TopLevel, 0, std::nullopt,
         [](const WindowContext &) -> QWidget * { return new HelpWindow; }},
    };
    return entries;
}

const WindowEntry *findWindowEntry(const QList<WindowEntry> &catalog, const QString &name)
{
    for (const WindowEntry &entry : catalog) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

const WindowEntry *findWindowEntry(const QString &name)
{
    return findWindowEntry(windowCatalog(), name);
}
