// Answer labels as read-only text boxes to assistive tools, and the notification that
// speaks each computation's answers. Qt 6.4 has no announcement event; a screen reader
// speaks an object of the notification role as it becomes visible, with its name.
#include "suite/answeraccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace
{

// Set by presentAsReadOnlyText(): the factory below gives such labels their interface.
constexpr char readOnlyTextProperty[] = "accessibleAsReadOnlyText";

// The window's notification object: one pixel that draws nothing and takes no input.
class AnswerAnnouncer : public QWidget
{
public:
    explicit AnswerAnnouncer(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("answerAnnouncer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

class AnnouncerInterface : public QAccessibleWidget
{
public:
    explicit AnnouncerInterface(QWidget *announcer) : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
};

// A label's plain text through the text interface, read-only and focusable.
class ReadOnlyTextInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadOnlyTextInterface(QLabel *label) : QAccessibleWidget(label, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    // The value lives in the text interface; the name stays the caption.
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(type);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !label()->hasSelectedText())
            return;
        *startOffset = label()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(label()->selectedText().size());
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        label()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return label()->hasSelectedText() ? label()->selectionStart() : 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
    // An answer is one line: a line, sentence or paragraph of it is all of it.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        if (boundaryType == QAccessible::CharBoundary || boundaryType == QAccessible::WordBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
        *startOffset = 0;
        *endOffset = characterCount();
        return label()->text();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override
    {
        if (boundaryType == QAccessible::CharBoundary || boundaryType == QAccessible::WordBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override
    {
        if (boundaryType == QAccessible::CharBoundary || boundaryType == QAccessible::WordBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
        *startOffset = *endOffset = -1;
        return {};
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole text: a screen reader splits what it
    // speaks by these runs.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

// The window's answers, in reading order (top to bottom, then left to right), join its
// Tab order after its other controls.
void placeAnswersInTabOrder(QWidget *window)
{
    QList<QWidget *> answers;
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->property(readOnlyTextProperty).toBool())
            answers << label;
    }
    if (answers.isEmpty())
        return;
    const auto place = [window](const QWidget *widget) { return widget->mapTo(window, QPoint(0, 0)); };
    std::stable_sort(answers.begin(), answers.end(), [&](const QWidget *one, const QWidget *other) {
        const QPoint a = place(one), b = place(other);
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });

    // The last control of the chain that is not an answer; the answers follow it.
    QWidget *last = nullptr;
    for (QWidget *next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && !answers.contains(next) && window->isAncestorOf(next))
            last = next;
    }
    for (QWidget *answer : std::as_const(answers)) {
        if (last)
            QWidget::setTabOrder(last, answer);
        last = answer;
    }
}

// A dotted line along an answer's edge while it has the keyboard focus, as the suite's
// links show it: a label draws no focus of its own. Drawn after the label itself, in the
// label's paint event.
class AnswerFocusLine : public QObject
{
public:
    explicit AnswerFocusLine(QLabel *answer) : QObject(answer) { answer->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painting)
            return false;
        auto *answer = static_cast<QLabel *>(watched);
        if (!answer->hasFocus() || !answer->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            return false;
        m_painting = true;
        QCoreApplication::sendEvent(answer, event); // the label paints itself first
        m_painting = false;
        QPainter painter(answer);
        painter.setPen(QPen(answer->palette().color(answer->foregroundRole()), 1, Qt::DotLine));
        painter.drawRect(QRectF(answer->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        return true;
    }

private:
    bool m_painting = false;
};

// Waits for the window's first showing, when all its controls are made.
class TabOrderOnShow : public QObject
{
public:
    explicit TabOrderOnShow(QWidget *window) : QObject(window)
    {
        setObjectName(QStringLiteral("answerTabOrder"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            placeAnswersInTabOrder(static_cast<QWidget *>(watched));
            deleteLater();
        }
        return false;
    }
};

QAccessibleInterface *answerInterfaces(const QString &className, QObject *object)
{
    if (auto *announcer = dynamic_cast<AnswerAnnouncer *>(object))
        return new AnnouncerInterface(announcer);
    auto *label = qobject_cast<QLabel *>(object);
    if (className == QLatin1String("QLabel") && label && label->property(readOnlyTextProperty).toBool())
        return new ReadOnlyTextInterface(label);
    return nullptr;
}

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(answerInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

// An interface made before the label became an answer would keep its old kind.
void forgetInterface(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

} // namespace

namespace answeraccess
{

void presentAsReadOnlyText(QLabel *answer)
{
    installFactoryOnce();
    answer->setProperty(readOnlyTextProperty, true);
    // After the text interaction flags, which give a selectable label click focus only.
    answer->setFocusPolicy(Qt::StrongFocus);
    new AnswerFocusLine(answer);
    forgetInterface(answer);
    QWidget *window = answer->window();
    if (!window->findChild<QObject *>(QStringLiteral("answerTabOrder"), Qt::FindDirectChildrenOnly))
        new TabOrderOnShow(window);
}

void reportTextChange(QLabel *answer, const QString &before)
{
    if (!QAccessible::isActive() || before == answer->text())
        return;
    QAccessibleTextUpdateEvent event(answer, 0, before, answer->text());
    QAccessible::updateAccessibility(&event);
}

void announce(QWidget *window, const QString &text)
{
    if (text.isEmpty())
        return;
    QWidget *announcer =
        window->findChild<QWidget *>(QStringLiteral("answerAnnouncer"), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        installFactoryOnce();
        announcer = new AnswerAnnouncer(window);
    }
    // Showing it again is what makes a screen reader speak it.
    announcer->hide();
    announcer->setAccessibleName(text);
    announcer->show();
}

} // namespace answeraccess
