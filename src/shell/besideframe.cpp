#include "shell/besideframe.h"

#include <algorithm>

QPoint besideFrame(const QRect &frame, int workspaceTop, const QSize &window, const QRect &screen)
{
    QPoint place;
    if (frame.right() + window.width() <= screen.right())
        place = {frame.right() + 1, frame.top()};
    else if (frame.left() - window.width() >= screen.left())
        place = {frame.left() - window.width(), frame.top()};
    else
        place = {std::min(frame.right(), screen.right()) - window.width() + 1, workspaceTop};
    // On the screen: the top-left corner wins where the window is larger than the screen.
    place.setX(std::max(std::min(place.x(), screen.right() - window.width() + 1), screen.left()));
    place.setY(std::max(std::min(place.y(), screen.bottom() - window.height() + 1), screen.top()));
    return place;
}
