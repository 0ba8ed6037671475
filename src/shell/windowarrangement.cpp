#include "shell/windowarrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace arrangement
{
namespace
{

enum class Direction { OneAboveAnother, SideBySide };

// The children in view, frontmost first, so that the active one comes first.
QList<QMdiSubWindow *> childrenInView(QMdiArea *workspace, bool minimised)
{
    QList<QMdiSubWindow *> result;
    const QList<QMdiSubWindow *> stacked = workspace->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it) {
        if ((*it)->isVisible() && (*it)->isMinimized() == minimised)
            result.append(*it);
    }
    return result;
}

// The height of the row of minimised children, kept free while tiling.
int iconRowHeight(QMdiArea *workspace)
{
    const QList<QMdiSubWindow *> icons = childrenInView(workspace, true);
    return icons.isEmpty() ? 0 : icons.first()->height();
}

void tile(QMdiArea *workspace, Direction direction)
{
    const QList<QMdiSubWindow *> children = childrenInView(workspace, false);
    if (children.isEmpty())
        return;
    QRect area = workspace->viewport()->rect();
    area.setBottom(area.bottom() - iconRowHeight(workspace));
    const int count = int(children.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow *child = children[i];
        if (child->isMaximized())
            child->showNormal();
        QRect place;
        if (direction == Direction::OneAboveAnother) {
            const int top = area.top() + area.height() * i / count;
            const int bottom = area.top() + area.height() * (i + 1) / count;
            place = QRect(area.left(), top, area.width(), bottom - top);
        } else {
            const int left = area.left() + area.width() * i / count;
            const int right = area.left() + area.width() * (i + 1) / count;
            place = QRect(left, area.top(), right - left, area.height());
        }
        // A fixed-size window keeps its size; setGeometry bounds it.
        child->setGeometry(place);
    }
}

} // namespace

void cascade(QMdiArea *workspace)
{
    workspace->cascadeSubWindows();
}

void tileHorizontally(QMdiArea *workspace)
{
    tile(workspace, Direction::OneAboveAnother);
}

void tileVertically(QMdiArea *workspace)
{
    tile(workspace, Direction::SideBySide);
}

void arrangeIcons(QMdiArea *workspace)
{
    const QList<QMdiSubWindow *> icons = childrenInView(workspace, true);
    const QRect area = workspace->viewport()->rect();
    int x = 0;
    int y = area.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow *icon : icons) {
        if (x > 0 && x + icon->width() > area.width()) { // row full: start one above
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        if (rowHeight == 0) {
            rowHeight = icon->height();
        }
        icon->move(x, y - rowHeight);
        x += icon->width();
    }
}

} // namespace arrangement
