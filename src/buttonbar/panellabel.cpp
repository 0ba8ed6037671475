#include "buttonbar/panellabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace
{

// A clickable label as a button or link: its caption as name, Press clicks it. A
// heading stays a plain label. Decided when asked, since a label becomes clickable
// after it is made.
class PanelLabelInterface : public QAccessibleWidget
{
public:
    explicit PanelLabelInterface(PanelLabel *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override
    {
        if (!label()->isClickable())
            return QAccessible::StaticText;
        return label()->isLink() ? QAccessible::Link : QAccessible::Button;
    }

    QString text(QAccessible::Text type) const override
    {
        QString text = QAccessibleWidget::text(type);
        if (type == QAccessible::Name && text.isEmpty())
            text = label()->text().remove(QLatin1Char('&'));
        return text;
    }

    QStringList actionNames() const override
    {
        if (!label()->isClickable())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction() || !label()->isClickable()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Later, as a click would: the click may close the window that holds the label.
        QMetaObject::invokeMethod(label(), &PanelLabel::clicked, Qt::QueuedConnection);
    }

private:
    PanelLabel *label() const { return static_cast<PanelLabel *>(widget()); }
};

QAccessibleInterface *panelLabelInterface(const QString &className, QObject *object)
{
    auto *label = qobject_cast<PanelLabel *>(object);
    if (className == QLatin1String("PanelLabel") && label)
        return new PanelLabelInterface(label);
    return nullptr;
}

} // namespace

PanelLabel::PanelLabel(QWidget *parent) : QLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(panelLabelInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setTextFormat(Qt::PlainText);
}

void PanelLabel::setClickable(bool clickable)
{
    m_clickable = clickable;
    // Reached with Tab and pressed with Space or Enter, as a button is; a mouse click
    // leaves the focus where it was.
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void PanelLabel::setBordered(bool bordered)
{
    m_bordered = bordered;
    const int margin = bordered ? 1 : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

bool PanelLabel::event(QEvent *event)
{
    // Enter covers the pointer arriving; moves cover a panel brought up under a resting pointer.
    if (event->type() == QEvent::Enter || (event->type() == QEvent::MouseMove && hasMouseTracking()))
        emit pointerOver();
    return QLabel::event(event);
}

void PanelLabel::mousePressEvent(QMouseEvent *event)
{
    if (!m_clickable || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

void PanelLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_clickable || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // The click may close this panel (Close All): nothing of this label is touched after it.
    if (click)
        emit clicked();
}

void PanelLabel::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select;
    if (!m_clickable || !press || event->modifiers() & ~Qt::KeypadModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // As with a click, this label may be gone once the signal returns.
    emit clicked();
}

void PanelLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The keyboard focus, once the keyboard has moved it: a dotted line in the text's
    // colour, which reads on whatever the text reads on: along the label's edge, where
    // it keeps clear of text that starts at the edge, or inside the border.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        const qreal inset = m_bordered ? 1.5 : 0.5;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
    if (!m_bordered)
        return;
    // Four filled edges, one pixel wide: a stroked rectangle would lose half its left and
    // top edges on screens of more than one device pixel per pixel.
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r.left(), r.top(), r.width(), 1, Qt::black);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, Qt::black);
    painter.fillRect(r.left(), r.top(), 1, r.height(), Qt::black);
    painter.fillRect(r.right(), r.top(), 1, r.height(), Qt::black);
}
