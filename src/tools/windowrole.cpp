#include "tools/windowrole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace
{

constexpr char windowRoleProperty[] = "accessibleAsWindow";

QAccessibleInterface *windowInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(windowRoleProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void presentAsWindow(QWidget *window)
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
    window->setProperty(windowRoleProperty, true);
    if (QAccessible::isActive()) {
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(window))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}
