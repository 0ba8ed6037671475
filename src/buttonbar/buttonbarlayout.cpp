#include "buttonbar/buttonbarlayout.h"

#include <array>

// The panels are composed from three small tables (the categories, one row per
// category panel, and the links) by the column rule every panel follows: buttons
// of earlier categories from the top, the panel's own heading in its category's
// place, its links, the buttons of later categories, then "Close All". The texts stay
// English here; the panel translates them (context "ButtonBar") when it shows them.

namespace
{

struct Category {
    QString caption;
    QString panel;
    QString panelCaption;
    QString toolTip;     // on the category panels
    QString rootToolTip; // on the root panel, worded slightly differently in places
    QString rootLabel;   // the button's name on the root panel
};

const std::array<Category, 10> &categories()
{
    static const std::array<Category, 10> list = {{
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Fractions")), QStringLiteral("Fraction"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Fractions")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Functions & Conversions")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Functions & Converting")), QStringLiteral("Label1")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "English/Metric")), QStringLiteral("English"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "EnglishMetric")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Conversions")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Conversions")), QStringLiteral("Label2")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Mass")), QStringLiteral("Mass"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Mass")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Finding Mass & Volume")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Finding Mass & Volume")), QStringLiteral("Label3")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Computer")), QStringLiteral("Computer"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Computer")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Conversions")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Conversions")), QStringLiteral("Label4")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Geometry")), QStringLiteral("Geometry"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Geometry")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Finding Geometric Measurements")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Finding Geometric Measurments")),
         QStringLiteral("Label5")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Trigonometry")), QStringLiteral("TrigFunc"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Trigonometry")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Angles & Triangles")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Angles & Triangles")), QStringLiteral("Label10")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Measurement")), QStringLiteral("Meas"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Measurement")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Conversions")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Conversions")), QStringLiteral("Label6")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Engineering")), QStringLiteral("Engin"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Engineering")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Calculations")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Calculations")), QStringLiteral("Label7")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Shopping")), QStringLiteral("Shop"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Shopping")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Sales, Tax, & Interest")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Sales, Tax & Interest")), QStringLiteral("Label8")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Home")), QStringLiteral("home"),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Home")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Household & Personal")),
         QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Household & Personal")), QStringLiteral("Label9")},
    }};
    return list;
}

struct Link {
    QString objectName;
    QString caption;
    int left, top, width, height;
    QString opens; // empty: the currency program
};

struct CategoryPanel {
    QString headingLabel;
    int afterLinksTop; // first button after the links; unused on the last category's panel
    QString closeAllLabel;
    int closeAllTop;
    int heightTwips;
    int lineBottomTwips;
    bool buttonFaceBackground;
    QList<Link> links;
};

// In category order, matching categories().
const std::array<CategoryPanel, 10> &categoryPanels()
{
    static const std::array<CategoryPanel, 10> list = {{
        {QStringLiteral("Label1"),
         2040,
         QStringLiteral("Label14"),
         5280,
         8715,
         8640,
         false,
         {{QStringLiteral("Label3"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Fraction to Decimal")),
           240, 600, 1095, 375, QStringLiteral("Form11")}}},
        {QStringLiteral("Label1"),
         1920,
         QStringLiteral("Label14"),
         4800,
         8715,
         8640,
         false,
         {{QStringLiteral("Label5"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Metric to English")), 240,
           1440, 975, 375, QStringLiteral("Form31")}}},
        {QStringLiteral("Label1"),
         2760,
         QStringLiteral("Label14"),
         5280,
         8715,
         8640,
         false,
         {{QStringLiteral("Label5"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Volume by Weight")), 240,
           1800, 975, 375, QStringLiteral("Form9")}}},
        {QStringLiteral("Label1"),
         2880,
         QStringLiteral("Label14"),
         5040,
         8385,
         8280,
         false,
         {{QStringLiteral("Label5"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Number to Binary")), 240,
           2040, 975, 375, QStringLiteral("frmBinary")}}},
        {QStringLiteral("Label1"),
         3120,
         QStringLiteral("Label15"),
         4920,
         8715,
         8040,
         false,
         {{QStringLiteral("Label3"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Area")), 240, 2040, 855,
           255, QStringLiteral("Form6")},
          {QStringLiteral("Label7"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Perimeter")), 120, 2520,
           1095, 255, QStringLiteral("Form20")},
          {QStringLiteral("Label9"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Circumference")), 120,
           2760, 1095, 255, QStringLiteral("Form19")}}},
        {QStringLiteral("Label1"),
         3840,
         QStringLiteral("Label15"),
         5280,
         8715,
         8640,
         true,
         {{QStringLiteral("Label3"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "The Right Triangle")),
           240, 2400, 975, 375, QStringLiteral("Trig")}}},
        {QStringLiteral("Label1"),
         4080,
         QStringLiteral("Label14"),
         5160,
         8715,
         8640,
         false,
         {{QStringLiteral("Label5"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Cubic Measurement")), 240,
           3240, 1110, 375, QStringLiteral("Form13")},
          {QStringLiteral("Label7"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Liquids")), 360, 3720,
           855, 255, QStringLiteral("Liquid")}}},
        {QStringLiteral("Label1"),
         4560,
         QStringLiteral("Label14"),
         5280,
         8715,
         8640,
         false,
         {{QStringLiteral("Label7"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Equations")), 240, 3880,
           975, 255, QStringLiteral("frmEvalTest")},
          {QStringLiteral("Label15"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Prime Numbers")), 120,
           4200, 1215, 255, QStringLiteral("frmPrime")}}},
        {QStringLiteral("Label1"),
         5640,
         QStringLiteral("Label15"),
         6000,
         8715,
         8760,
         false,
         {{QStringLiteral("Label3"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Sales Tax")), 240, 3570,
           975, 255, QStringLiteral("Form1")},
          {QStringLiteral("Label7"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Home Loan")), 240, 4320,
           975, 255, QStringLiteral("Amour")},
          {QStringLiteral("Label9"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Currency Exchange")), 240,
           4680, 975, 375, QString()},
          {QStringLiteral("Label16"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Debt Indicator")), 240,
           5160, 975, 375, QStringLiteral("danger")}}},
        {QStringLiteral("Label5"),
         0,
         QStringLiteral("Label15"),
         5640,
         8715,
         8640,
         false,
         {{QStringLiteral("Label1"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Auto Costs")), 240, 3840,
           1095, 255, QStringLiteral("Form5")},
          {QStringLiteral("Label3"), QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Appliance Cost")), 240,
           4200, 1095, 375, QStringLiteral("Form12")}}},
    }};
    return list;
}

const QString arial = QStringLiteral("Arial");
const QString closeAllCaption = QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Close All"));
const QString closeAllToolTip = QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "Close All Windows"));
constexpr int buttonLeft = 120;
constexpr int buttonWidth = 1215;

PanelDescription rootPanel()
{
    constexpr int buttonHeight = 375;
    constexpr int firstTop = 240;
    constexpr int spacing = 480;

    PanelDescription panel;
    panel.name = QStringLiteral("frmBar");
    panel.caption = QStringLiteral(QT_TRANSLATE_NOOP("ButtonBar", "ButtonBar"));
    panel.buttonFaceBackground = true;
    panel.highlightsLinks = false;
    int top = firstTop;
    for (const Category &category : categories()) {
        PanelEntry button{category.rootLabel,   PanelEntryKind::CategoryButton,
                          category.caption,     QRect(buttonLeft, top, buttonWidth, buttonHeight),
                          category.rootToolTip, category.panel,
                          Qt::AlignHCenter,     arial};
        if (category.panel == QLatin1String("English"))
            button.alignment = Qt::AlignLeft;
        panel.entries.append(button);
        top += spacing;
    }
    panel.entries.append({QStringLiteral("Label11"), PanelEntryKind::CloseAllButton, closeAllCaption,
                          QRect(buttonLeft, top, buttonWidth, buttonHeight), closeAllToolTip, QString(),
                          Qt::AlignHCenter, QStringLiteral("MS Sans Serif")});
    return panel;
}

// Category buttons on the category panels are not named by the panel designs; each
// category's button has the same free name on every panel: Label21 (Fractions) to
// Label30 (Home), clear of the headings, links and Close All buttons (Label1 to Label16).
QString categoryButtonName(std::size_t order)
{
    return QStringLiteral("Label%1").arg(21 + order);
}

PanelEntry categoryButton(std::size_t order, int top)
{
    const Category &category = categories()[order];
    return {categoryButtonName(order), PanelEntryKind::CategoryButton,
            category.caption,          QRect(buttonLeft, top, buttonWidth, 255),
            category.toolTip,          category.panel,
            Qt::AlignHCenter,          arial};
}

PanelDescription categoryPanel(std::size_t own)
{
    constexpr int buttonHeight = 255;
    constexpr int firstTop = 240;
    constexpr int spacing = 360;

    const Category &category = categories()[own];
    const CategoryPanel &row = categoryPanels()[own];

    PanelDescription panel;
    panel.name = category.panel;
    panel.caption = category.panelCaption;
    panel.heightTwips = row.heightTwips;
    panel.lineBottomTwips = row.lineBottomTwips;
    panel.buttonFaceBackground = row.buttonFaceBackground;

    int top = firstTop;
    for (std::size_t order = 0; order < own; ++order, top += spacing)
        panel.entries.append(categoryButton(order, top));

    panel.entries.append({row.headingLabel, PanelEntryKind::Heading, category.caption,
                          QRect(buttonLeft, top, buttonWidth, buttonHeight), QString(), QString(),
                          Qt::AlignHCenter, arial});

    for (const Link &link : row.links) {
        panel.entries.append({link.objectName,
                              link.opens.isEmpty() ? PanelEntryKind::CurrencyLink : PanelEntryKind::Link,
                              link.caption, QRect(link.left, link.top, link.width, link.height), QString(),
                              link.opens, Qt::AlignHCenter, QStringLiteral("Small Fonts")});
    }

    top = row.afterLinksTop;
    for (std::size_t order = own + 1; order < categories().size(); ++order, top += spacing)
        panel.entries.append(categoryButton(order, top));

    panel.entries.append({row.closeAllLabel, PanelEntryKind::CloseAllButton, closeAllCaption,
                          QRect(buttonLeft, row.closeAllTop, buttonWidth, buttonHeight), closeAllToolTip,
                          QString(), Qt::AlignHCenter, arial});
    return panel;
}

} // namespace

const QList<PanelDescription> &buttonBarPanels()
{
    static const QList<PanelDescription> panels = [] {
        QList<PanelDescription> list{rootPanel()};
        for (std::size_t own = 0; own < categories().size(); ++own)
            list.append(categoryPanel(own));
        return list;
    }();
    return panels;
}

const PanelDescription *findButtonBarPanel(const QString &name)
{
    for (const PanelDescription &panel : buttonBarPanels()) {
        if (panel.name == name)
            return &panel;
    }
    return nullptr;
}
