#include "shell/windowarrangement.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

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

// Where the button bar's column ends: right of the panels (children without a frame)
// that stand at the workspace's left edge; 0 when none does.
int columnRight(QMdiArea *workspace)
{
    int right = 0;
    const QList<QMdiSubWindow *> children = childrenInView(workspace, false);
    for (const QMdiSubWindow *child : children) {
        if (child->windowFlags().testFlag(Qt::FramelessWindowHint) && child->x() == 0)
            right = std::max(right, child->geometry().right() + 1);
    }
    return right;
}

// The workspace lines up minimised children at its bottom-left corner by itself, after
// the events that change them; the keeper moves them right of the column once it has.
class IconKeeper : public QObject
{
public:
    explicit IconKeeper(QMdiArea *workspace) : QObject(workspace), m_workspace(workspace)
    {
        workspace->viewport()->installEventFilter(this);
        const QList<QMdiSubWindow *> children = workspace->subWindowList();
        for (QMdiSubWindow *child : children)
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            // A new child of the viewport: a subwindow added to the workspace.
            if (watched == m_workspace->viewport()) {
                if (auto *child = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(event)->child()))
                    child->installEventFilter(this);
            }
            break;
        case QEvent::Resize: // of the viewport: the workspace has changed size
            if (watched == m_workspace->viewport())
                arrangeSoon();
            break;
        case QEvent::WindowStateChange: // a child minimised or restored
        case QEvent::Hide:              // a child closed
            arrangeSoon();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void arrangeSoon()
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            if (!childrenInView(m_workspace, true).isEmpty())
                arrangeIcons(m_workspace);
        });
    }

    QMdiArea *m_workspace;
    bool m_pending = false;
};

} // namespace

void keepIconsInSight(QMdiArea *workspace)
{
    new IconKeeper(workspace);
}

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
    const int left = columnRight(workspace);
    int x = left;
    int y = area.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow *icon : icons) {
        if (x > left && x + icon->width() > area.width()) { // row full: start one above
            x = left;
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
