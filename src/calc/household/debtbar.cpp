/*
 * Gives a plain widget the keyboard and accessibility behaviour of the Debt Indicator's bar.
 * makeDebtBar stores the segment count and the shown level on the widget as two dynamic
 * properties, makes the widget a Tab stop and covers it with a FocusLine. Its first call also
 * installs a factory that wraps any widget carrying the maximum property in a DebtBarInterface.
 * That interface reads both properties back as a progress bar's value and maximum. setLevel
 * changes the level property and, while accessibility is active, sends a value-change event, so
 * the properties are the only state these pieces share.
 */
#include "calc/household/debtbar.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace
{

// The factory, the interface and setLevel all find the bar's state through these names, so they
// must stay in step.
constexpr char levelProperty[] = "debtLevel";
constexpr char maximumProperty[] = "debtLevelMaximum";

class DebtBarInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit DebtBarInterface(QWidget *bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Returning the value interface lets assistive tools query the level as a number, not only
        // as text.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The shapes are the drawing of the value, nothing to visit on their own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QString::number(widget()->property(levelProperty).toInt());
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return widget()->property(levelProperty).toInt(); }
    // Writes from assistive tools are ignored, so only setLevel changes the value.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return widget()->property(maximumProperty).toInt(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *debtBarInterface(const QString &, QObject *object)
{
    auto *bar = qobject_cast<QWidget *>(object);
    // Only widgets that went through makeDebtBar carry the maximum property; returning nullptr for
    // the rest leaves them to Qt's other factories.
    if (bar && bar->property(maximumProperty).isValid())
        return new DebtBarInterface(bar);
    return nullptr;
}

// A dotted line along the bar's edge while it has the keyboard focus, over the shapes.
class FocusLine : public QWidget
{
public:
    explicit FocusLine(QWidget *bar) : QWidget(bar)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(bar->rect());
        // The line watches the bar's events through this filter to repaint when the focus changes.
        bar->installEventFilter(this);
        raise();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        else if (event->type() == QEvent::ChildAdded)
            raise();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        const QWidget *bar = parentWidget();
        // WA_KeyboardFocusChange is set on a window once the keyboard moves its focus, so a mouse
        // click alone draws no line.
        if (!bar->hasFocus() || !bar->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The 1.5 inset puts the one-pixel pen on pixel centres just inside the edge: a 100 by 20
        // rect is drawn from (1.5, 1.5) to (98.5, 18.5).
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

} // namespace

namespace debtbar
{

void makeDebtBar(QWidget *bar, int segmentCount)
{
    // The static local's initializer runs once per process, so the factory is installed once
    // however many bars are made.
    static const bool installed = [] {
        QAccessible::installFactory(debtBarInterface);
        return true;
    }();
    Q_UNUSED(installed);
    bar->setProperty(maximumProperty, segmentCount);
    bar->setProperty(levelProperty, 0);
    bar->setFocusPolicy(Qt::TabFocus);
    new FocusLine(bar);
    // An interface Qt already cached for the bar would hide the factory; deleting it makes the
    // next query build a DebtBarInterface.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(bar))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

void setLevel(QWidget *bar, int shown)
{
    // An unchanged level sends no event, so repeating a Compute with the same result stays silent
    // to assistive tools.
    if (bar->property(levelProperty).toInt() == shown)
        return;
    bar->setProperty(levelProperty, shown);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(bar, shown);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace debtbar
