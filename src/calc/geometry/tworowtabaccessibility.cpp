#include "calc/geometry/tworowtabaccessibility.h"

#include "calc/geometry/tworowtabwidget.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace
{

QString withoutShortcutMark(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// One tab of the control; it has no widget of its own.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabInterface(TwoRowTabWidget *tabs, int index) : m_tabs(tabs), m_index(index) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QObject *object() const override { return nullptr; }
    bool isValid() const override { return m_tabs && m_index < m_tabs->count(); }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text type) const override
    {
        if (!isValid() || type != QAccessible::Name)
            return {};
        return withoutShortcutMark(m_tabs->tabText(m_index));
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool current = m_tabs->currentIndex() == m_index;
        state.selectable = true;
        state.selected = current;
        state.focusable = true;
        state.focused = current && m_tabs->hasFocus();
        state.invisible = !m_tabs->isVisible();
        state.disabled = !m_tabs->isEnabled();
        return state;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QTabBar *row = m_tabs->rowOf(m_index);
        const QRect tab = row->tabRect(m_tabs->placeInRow(m_index));
        return QRect(row->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_tabs); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction())
            m_tabs->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TwoRowTabWidget> m_tabs;
    int m_index;
};

// The control: its tabs first, then the stack of pages.
class TabListInterface : public QAccessibleWidget
{
public:
    explicit TabListInterface(TwoRowTabWidget *tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~TabListInterface() override
    {
        for (const QAccessible::Id id : std::as_const(m_tabInterfaces))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabs()->count() + (pages() ? 1 : 0); }
    QAccessibleInterface *child(int index) const override
    {
        if (index >= 0 && index < tabs()->count()) {
            if (const QAccessible::Id id = m_tabInterfaces.value(index))
                return QAccessible::accessibleInterface(id);
            auto *tab = new TabInterface(tabs(), index);
            m_tabInterfaces.insert(index, QAccessible::registerAccessibleInterface(tab));
            return tab;
        }
        if (index == tabs()->count() && pages())
            return QAccessible::queryAccessibleInterface(pages());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() && child->object() == pages())
            return tabs()->count();
        for (int index = 0; index < tabs()->count(); ++index) {
            if (m_tabInterfaces.value(index) ==
                QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)))
                return index;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < tabs()->count(); ++index) {
            QAccessibleInterface *tab = child(index);
            if (tab->rect().contains(x, y))
                return tab;
        }
        QAccessibleInterface *stack = pages() ? QAccessible::queryAccessibleInterface(pages()) : nullptr;
        return stack && stack->rect().contains(x, y) ? stack : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return tabs()->hasFocus() && tabs()->currentIndex() >= 0 ? child(tabs()->currentIndex()) : nullptr;
    }

private:
    TwoRowTabWidget *tabs() const { return static_cast<TwoRowTabWidget *>(widget()); }
    QWidget *pages() const
    {
        return tabs()->findChild<QWidget *>(QStringLiteral("pages"), Qt::FindDirectChildrenOnly);
    }

    mutable QHash<int, QAccessible::Id> m_tabInterfaces;
};

QAccessibleInterface *tabListInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TwoRowTabWidget"))
        return new TabListInterface(static_cast<TwoRowTabWidget *>(object));
    return nullptr;
}

} // namespace

void installTwoRowTabAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(tabListInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
