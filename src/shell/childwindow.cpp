#include "shell/childwindow.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace
{

// A control Tab stops at, as Qt chooses them.
bool isTabStop(const QWidget *widget, const QWidget *within)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisibleTo(within) &&
           widget->isEnabled();
}

// The first Tab stop after `from` in the focus chain, or before it going back.
QWidget *nextTabStop(QWidget *from, bool next, const QWidget *within)
{
    for (QWidget *each = next ? from->nextInFocusChain() : from->previousInFocusChain(); each != from;
         each = next ? each->nextInFocusChain() : each->previousInFocusChain()) {
        if (isTabStop(each, within))
            return each;
    }
    return nullptr;
}

// Assistive tools see a panel window as a plain window named by its title.
QAccessibleInterface *panelWindowAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(PanelWindow::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    auto *panel = static_cast<QWidget *>(object);
    return new QAccessibleWidget(panel, QAccessible::Window, panel->windowTitle());
}

} // namespace

PanelWindow::PanelWindow(QWidget *parent, Qt::WindowFlags flags) : ChildWindow(parent, flags)
{
    static const bool installed = [] {
        QAccessible::installFactory(panelWindowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

bool ChildWindow::focusNextPrevChild(bool next)
{
    QWidget *from = QApplication::focusWidget();
    if (!widget() || !from || !widget()->isAncestorOf(from))
        return QMdiSubWindow::focusNextPrevChild(next);
    const QWidget *to = nextTabStop(from, next, this);
    if (to && widget()->isAncestorOf(to))
        return QMdiSubWindow::focusNextPrevChild(next);
    // Past the last control (or before the first): round to the other end of this window,
    // its first or last stop in the focus chain.
    QWidget *other = nullptr;
    for (QWidget *each = widget()->nextInFocusChain(); each != widget() && widget()->isAncestorOf(each);
         each = each->nextInFocusChain()) {
        if (isTabStop(each, this))
            other = each;
        if (other && next)
            break;
    }
    if (!other)
        return QMdiSubWindow::focusNextPrevChild(next);
    other->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
