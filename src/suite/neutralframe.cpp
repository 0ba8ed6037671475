#include "suite/neutralframe.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace calcwindow
{

void useNeutralFrame(QWidget *box)
{
    const QPalette neutral = QApplication::palette(box);
    QPalette palette = box->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Light, QPalette::Midlight,
                                               QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            palette.setBrush(group, role, neutral.brush(group, role));
    }
    box->setPalette(palette);
}

} // namespace calcwindow
