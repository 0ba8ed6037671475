#pragma once

#include <QColor>
#include <functional>

class QButtonGroup;
class QFont;
class QLabel;
class QWidget;

namespace optionpanel
{

inline const QColor panelGrey{192, 192, 192};

// The grey panel at the right of a converter window (`shape`) and the options Option1 to
// Option<count> standing on it, each on the same grey, in `font`. `chosen` runs with the
// option's number each time one becomes chosen. No option is chosen at first.
QButtonGroup *setUpOptionPanel(QWidget *window, QWidget *shape, int count, const QFont &font,
                               const std::function<void(int)> &chosen);

// A caption that the window underlines.
void underline(QLabel *caption);

} // namespace optionpanel
