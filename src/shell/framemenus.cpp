#include "shell/framemenus.h"

namespace framemenus
{

const QList<Menu> &menuBar()
{
    using C = Command;
    const auto s = [](const char16_t *text) { return QString::fromUtf16(text); };
    static const QList<Menu> menus = {
        {s(u"mnuFile"),
         s(u"File"),
         {{s(u"mnuViewStatusBar"), s(u"Status Bar"), C::ToggleStatusBar},
          {s(u"mnuPad"), s(u"NumberPad"), C::OpenWindow, s(u"Pad")},
          {s(u"mnuFileSep"), s(u"-"), C::None},
          {s(u"mnuFileExit"), s(u"E&xit"), C::Exit}}},
        {s(u"mnuTwo"), {}, {}},
        {s(u"mnuThree"), {}, {}},
        {s(u"mnuView"),
         s(u"Home"),
         {{s(u"mnuAmour"), s(u"Home Loan"), C::OpenWindow, s(u"Amour")},
          {s(u"mnuLotus"), s(u"Sales Tax"), C::OpenWindow, s(u"Form1")},
          {s(u"mnuAuto"), s(u"Auto Costs"), C::OpenWindow, s(u"Form5")},
          {s(u"mnuDebt"), s(u"Debt Indicator"), C::OpenWindow, s(u"danger")},
          {s(u"mnuAppl"), s(u"Appliance Cost"), C::OpenWindow, s(u"Form12")}}},
        {s(u"mnuGeom"),
         s(u"Geometry"),
         {{s(u"mnuArea"), s(u"Area"), C::OpenWindow, s(u"Form6")},
          {s(u"mnuPerim"), s(u"Perimeter"), C::OpenWindow, s(u"Form20")},
          {s(u"mnuCircum"), s(u"Circumference"), C::OpenWindow, s(u"Form19")}}},
        {s(u"mnuA1Trig"),
         s(u"Trigonometry"),
         {{s(u"mnuTrig"), s(u"Right Triangle"), C::OpenWindow, s(u"Trig")}}},
        {s(u"mnuWeights"), s(u"Mass"), {{s(u"mnuVbyW"), s(u"Volume by Weight"), C::OpenWindow, s(u"Form9")}}},
        {s(u"mnuconv"),
         s(u"Conversions"),
         {{s(u"mnuMetEng"), s(u"Metric to English"), C::OpenWindow, s(u"Form31")},
          {s(u"mnuCubic"), s(u"Cubic Measurement"), C::OpenWindow, s(u"Form13")},
          {s(u"mnuFract"), s(u"Fraction to Decimal"), C::OpenWindow, s(u"Form11")},
          {s(u"mnuPelinor"), s(u"Liquids"), C::OpenWindow, s(u"Liquid")},
          {s(u"mnuBinary"), s(u"Binary"), C::OpenWindow, s(u"frmBinary")},
          {s(u"mnuCurrent"), s(u"Currency"), C::Currency}}},
        {s(u"mnuOne"),
         s(u"Misc"),
         {{s(u"mnuEquat"), s(u"Equations"), C::OpenWindow, s(u"frmEvalTest")},
          {s(u"mnuPrime"), s(u"Prime Numbers"), C::OpenWindow, s(u"frmPrime")}}},
        {s(u"mnuDudd"), {}, {}},
        {s(u"mnuWindow"),
         s(u"Window"),
         {{s(u"mnuWindowCascade"), s(u"&Cascade"), C::Cascade},
          {s(u"mnuWindowTileHorizontal"), s(u"Tile &Horizontal"), C::TileHorizontal},
          {s(u"mnuWindowTileVertical"), s(u"Tile &Vertical"), C::TileVertical},
          {s(u"mnuAll"), s(u"Close All"), C::CloseAll},
          {s(u"mnuWindowArrangeIcons"), s(u"&Arrange Icons"), C::ArrangeIcons}}},
        {s(u"mnuFour"), {}, {}},
        {s(u"mnuHelp"),
         s(u"Help"),
         {{s(u"mnuHelpMe"), s(u"Help"), C::OpenWindow, s(u"frmHelp")},
          {s(u"mnuViewWebBrowser"), s(u"Online"), C::Online},
          {s(u"mnuHelpAbout"), s(u"&About "), C::About}}},
    };
    return menus;
}

} // namespace framemenus
