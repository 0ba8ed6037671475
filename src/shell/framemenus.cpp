#include "shell/framemenus.h"

#include <QCoreApplication>

namespace framemenus
{

const QList<Menu> &menuBar()
{
    using C = Command;
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    // Captions stay English here; the frame translates them when it builds the menus.
    const auto c = [](const char *caption) { return QString::fromUtf8(caption); };
    static const QList<Menu> menus = {
        {s(u"mnuFile"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "File")),
         {{s(u"mnuViewStatusBar"), c(QT_TRANSLATE_NOOP("FrameMenus", "Status Bar")), C::ToggleStatusBar},
          {s(u"mnuPad"), c(QT_TRANSLATE_NOOP("FrameMenus", "NumberPad")), C::OpenWindow, s(u"Pad")},
          {s(u"mnuFileSep"), s(u"-"), C::None},
          {s(u"mnuFileExit"), c(QT_TRANSLATE_NOOP("FrameMenus", "E&xit")), C::Exit}}},
        {s(u"mnuTwo"), {}, {}},
        {s(u"mnuThree"), {}, {}},
        {s(u"mnuView"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "Home")),
         {{s(u"mnuAmour"), c(QT_TRANSLATE_NOOP("FrameMenus", "Home Loan")), C::OpenWindow, s(u"Amour")},
          {s(u"mnuLotus"), c(QT_TRANSLATE_NOOP("FrameMenus", "Sales Tax")), C::OpenWindow, s(u"Form1")},
          {s(u"mnuAuto"), c(QT_TRANSLATE_NOOP("FrameMenus", "Auto Costs")), C::OpenWindow, s(u"Form5")},
          {s(u"mnuDebt"), c(QT_TRANSLATE_NOOP("FrameMenus", "Debt Indicator")), C::OpenWindow, s(u"danger")},
          {s(u"mnuAppl"), c(QT_TRANSLATE_NOOP("FrameMenus", "Appliance Cost")), C::OpenWindow,
           s(u"Form12")}}},
        {s(u"mnuGeom"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "Geometry")),
         {{s(u"mnuArea"), c(QT_TRANSLATE_NOOP("FrameMenus", "Area")), C::OpenWindow, s(u"Form6")},
          {s(u"mnuPerim"), c(QT_TRANSLATE_NOOP("FrameMenus", "Perimeter")), C::OpenWindow, s(u"Form20")},
          {s(u"mnuCircum"), c(QT_TRANSLATE_NOOP("FrameMenus", "Circumference")), C::OpenWindow,
           s(u"Form19")}}},
        {s(u"mnuA1Trig"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "Trigonometry")),
         {{s(u"mnuTrig"), c(QT_TRANSLATE_NOOP("FrameMenus", "Right Triangle")), C::OpenWindow, s(u"Trig")}}},
        {s(u"mnuWeights"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "Mass")),
         {{s(u"mnuVbyW"), c(QT_TRANSLATE_NOOP("FrameMenus", "Volume by Weight")), C::OpenWindow,
           s(u"Form9")}}},
        {s(u"mnuconv"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "Conversions")),
         {{s(u"mnuMetEng"), c(QT_TRANSLATE_NOOP("FrameMenus", "Metric to English")), C::OpenWindow,
           s(u"Form31")},
          {s(u"mnuCubic"), c(QT_TRANSLATE_NOOP("FrameMenus", "Cubic Measurement")), C::OpenWindow,
           s(u"Form13")},
          {s(u"mnuFract"), c(QT_TRANSLATE_NOOP("FrameMenus", "Fraction to Decimal")), C::OpenWindow,
           s(u"Form11")},
          {s(u"mnuPelinor"), c(QT_TRANSLATE_NOOP("FrameMenus", "Liquids")), C::OpenWindow, s(u"Liquid")},
          {s(u"mnuBinary"), c(QT_TRANSLATE_NOOP("FrameMenus", "Binary")), C::OpenWindow, s(u"frmBinary")},
          {s(u"mnuCurrent"), c(QT_TRANSLATE_NOOP("FrameMenus", "Currency")), C::Currency}}},
        {s(u"mnuOne"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "Misc")),
         {{s(u"mnuEquat"), c(QT_TRANSLATE_NOOP("FrameMenus", "Equations")), C::OpenWindow, s(u"frmEvalTest")},
          {s(u"mnuPrime"), c(QT_TRANSLATE_NOOP("FrameMenus", "Prime Numbers")), C::OpenWindow,
           s(u"frmPrime")}}},
        {s(u"mnuDudd"), {}, {}},
        {s(u"mnuWindow"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "Window")),
         {{s(u"mnuWindowCascade"), c(QT_TRANSLATE_NOOP("FrameMenus", "&Cascade")), C::Cascade},
          {s(u"mnuWindowTileHorizontal"), c(QT_TRANSLATE_NOOP("FrameMenus", "Tile &Horizontal")),
           C::TileHorizontal},
          {s(u"mnuWindowTileVertical"), c(QT_TRANSLATE_NOOP("FrameMenus", "Tile &Vertical")),
           C::TileVertical},
          {s(u"mnuAll"), c(QT_TRANSLATE_NOOP("FrameMenus", "Close All")), C::CloseAll},
          {s(u"mnuWindowArrangeIcons"), c(QT_TRANSLATE_NOOP("FrameMenus", "&Arrange Icons")),
           C::ArrangeIcons}}},
        {s(u"mnuFour"), {}, {}},
        {s(u"mnuHelp"),
         c(QT_TRANSLATE_NOOP("FrameMenus", "Help")),
         {{s(u"mnuHelpMe"), c(QT_TRANSLATE_NOOP("FrameMenus", "Help")), C::OpenWindow, s(u"frmHelp")},
          {s(u"mnuViewWebBrowser"), c(QT_TRANSLATE_NOOP("FrameMenus", "Online")), C::Online},
          {s(u"mnuHelpAbout"), c(QT_TRANSLATE_NOOP("FrameMenus", "&About ")), C::About}}},
    };
    return menus;
}

QString shownCaption(const QString &caption)
{
    return caption.isEmpty() ? caption
                             : QCoreApplication::translate("FrameMenus", caption.toUtf8().constData());
}

} // namespace framemenus
