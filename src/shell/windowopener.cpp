#include "shell/windowopener.h"

#include "shell/besideframe.h"
#include "shell/childwindow.h"
#include "suite/twips.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>

namespace
{

Qt::WindowFlags subWindowFlags(WindowKind kind)
{
    const Qt::WindowFlags titleOnly = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (kind) {
    case WindowKind::Calculator:
        return titleOnly | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint;
    case WindowKind::ToolWindow:
        return titleOnly;
    case WindowKind::Panel:
    case WindowKind::TopLevel:
        break;
    }
    return Qt::SubWindow | Qt::FramelessWindowHint;
}

// A window closed with WA_DeleteOnClose is hidden and waits for deletion: it no
// longer counts as open.
bool isClosed(const QWidget *window)
{
    return window->isHidden() && window->testAttribute(Qt::WA_DeleteOnClose);
}

} // namespace

WindowOpener::WindowOpener(QMdiArea *workspace, QList<WindowEntry> catalog)
    : m_workspace(workspace), m_catalog(std::move(catalog))
{
}

const WindowEntry *WindowOpener::entry(const QString &name) const
{
    return findWindowEntry(m_catalog, name);
}

bool WindowOpener::canOpen(const QString &name) const
{
    return entry(name) != nullptr;
}

QMdiSubWindow *WindowOpener::openChild(const QString &name) const
{
    const QList<QMdiSubWindow *> children = m_workspace->subWindowList();
    for (QMdiSubWindow *child : children) {
        if (child->widget() && child->widget()->objectName() == name && !isClosed(child))
            return child;
    }
    return nullptr;
}

QWidget *WindowOpener::openWindow(const QString &name) const
{
    const WindowEntry *found = entry(name);
    if (!found)
        return nullptr;
    if (found->kind != WindowKind::TopLevel) {
        QMdiSubWindow *child = openChild(name);
        return child ? child->widget() : nullptr;
    }
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == name && !isClosed(window))
            return window;
    }
    return nullptr;
}

QWidget *WindowOpener::open(const QString &name, const WindowContext &context)
{
    const WindowEntry *found = entry(name);
    if (!found)
        return nullptr;

    if (found->kind == WindowKind::TopLevel) {
        QWidget *window = openWindow(name);
        if (!window) {
            window = found->create(context);
            window->setObjectName(name);
            window->setAttribute(Qt::WA_DeleteOnClose);
            // A window kept above all others (the NumberPad) would hide whatever of
            // the frame it covers, its menu bar included.
            if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                placeBesideFrame(window);
        }
        if (window->isMinimized())
            window->showNormal();
        window->show();
        window->raise();
        // A window made to show without activation (the NumberPad) leaves the focus where it is.
        if (!window->testAttribute(Qt::WA_ShowWithoutActivating))
            window->activateWindow();
        return window;
    }

    QMdiSubWindow *child = openChild(name);
    if (!child) {
        QWidget *window = found->create(context);
        window->setObjectName(name);
        child = addChild(window, *found);
    }
    if (child->isMinimized())
        child->showNormal();
    child->show();
    child->raise();
    m_workspace->setActiveSubWindow(child);
    return child->widget();
}

// Before its first show, a window's frame is not known yet: the frame's own window
// decoration stands in for it.
void WindowOpener::placeBesideFrame(QWidget *window) const
{
    const QWidget *frame = m_workspace->window();
    const QRect outer = frame->frameGeometry();
    const QRect inner = frame->geometry();
    const QMargins decoration(inner.left() - outer.left(), inner.top() - outer.top(),
                              outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect screen = frame->screen()->availableGeometry();
    window->move(besideFrame(outer, m_workspace->mapToGlobal(QPoint(0, 0)).y(),
                             window->size().grownBy(decoration), screen));
}

QMdiSubWindow *WindowOpener::addChild(QWidget *window, const WindowEntry &entry)
{
    auto *child = entry.kind == WindowKind::Panel ? new PanelWindow(m_workspace, subWindowFlags(entry.kind))
                                                  : new ChildWindow(m_workspace, subWindowFlags(entry.kind));
    // Named after its window but not alike, so that findChild(name) finds the window.
    child->setObjectName(entry.name + QStringLiteral("SubWindow"));
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWidget(window);
    if (entry.kind != WindowKind::Panel)
        child->setWindowIcon(window->windowIcon());
    m_workspace->addSubWindow(child);
    child->adjustSize();
    // A window of fixed client size cannot be resized by its border either.
    if (window->minimumSize() == window->maximumSize())
        child->setFixedSize(child->size());
    const int top = entry.topTwips ? twips(*entry.topTwips) : defaultTop(child);
    child->move(twips(entry.leftTwips), top);
    return child;
}

// Where a new window goes down when its window gives only its left edge: each
// window that is already open (panels aside) moves the next one down by a title
// bar, starting again at the top when the window would reach past the bottom.
int WindowOpener::defaultTop(const QMdiSubWindow *newChild) const
{
    int open = 0;
    const QList<QMdiSubWindow *> children = m_workspace->subWindowList();
    for (const QMdiSubWindow *child : children) {
        const bool panel = child->windowFlags().testFlag(Qt::FramelessWindowHint);
        if (child != newChild && !panel && !isClosed(child))
            ++open;
    }
    const int step = newChild->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, newChild);
    const int room = m_workspace->viewport()->height() - newChild->height();
    if (room <= 0 || step <= 0)
        return 0;
    const int places = room / step + 1;
    return (open % places) * step;
}
