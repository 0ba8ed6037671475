#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <Qt>

// The eleven panels of the button bar as data: every label of every panel with its
// name, caption, place, look and what a click on it does. ButtonBarPanel turns one
// PanelDescription into a widget; nothing else about a panel is hard-wired.

enum class PanelEntryKind {
    CategoryButton, // opens the category panel named in `opens`
    CloseAllButton, // runs Close All
    Heading,        // the panel's own category; inert
    Link,           // opens the window named in `opens`
    CurrencyLink,   // starts the sibling currency program
};

struct PanelEntry {
    QString objectName;
    PanelEntryKind kind = PanelEntryKind::CategoryButton;
    QString caption;
    QRect geometryTwips; // left, top, width, height within the panel
    QString toolTip;     // empty: none
    QString opens;       // window name for category buttons and links
    Qt::Alignment alignment = Qt::AlignHCenter;
    QString fontFamily; // "Arial", "MS Sans Serif" or "Small Fonts"
};

struct PanelDescription {
    QString name;    // the panel's objectName, also the name it is opened by
    QString caption; // window caption, seen only in the Window menu's list
    int widthTwips = 1575;
    int heightTwips = 8715;
    int lineBottomTwips = 8640;        // the light grey line runs from the top down to here
    bool buttonFaceBackground = false; // system button face instead of RGB(192,192,192)
    bool highlightsLinks = true;       // the root panel never highlights
    QList<PanelEntry> entries;         // top to bottom
};

namespace ButtonBarLook
{
inline const QColor buttonBackground{128, 255, 255};
inline const QColor headingBackground{255, 255, 192};
inline const QColor panelBackground{192, 192, 192};
inline const QColor buttonText{0, 0, 0};
inline const QColor closeAllText{255, 0, 0};
inline const QColor linkText{0, 0, 128};
inline const QColor linkHighlight{223, 225, 232};
inline const QColor line{224, 224, 224};
constexpr int lineLeftTwips = 1560;
constexpr int lineWidthPixels = 2;
constexpr qreal buttonPointSize = 8.25;
constexpr qreal linkPointSize = 6.75;
} // namespace ButtonBarLook

// The root panel first, then the ten category panels in category order.
const QList<PanelDescription> &buttonBarPanels();
const PanelDescription *findButtonBarPanel(const QString &name);
