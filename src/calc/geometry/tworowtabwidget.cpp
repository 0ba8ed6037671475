// Rows of QTabBars over a QStackedWidget. The stack decides which tab is current;
// the rows only show it and report the user's choices, so the rows can never
// disagree with the page shown.
#include "calc/geometry/tworowtabwidget.h"

#include "calc/geometry/tworowtabaccessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

// One row of tabs. A row that does not hold the current tab draws none as selected.
// The rows take no focus: the control itself is the one stop in the tab order and the
// one tab list to assistive tools, and the row that holds the current tab shows the
// control's focus on it.
class TwoRowTabWidget::Row : public QTabBar
{
public:
    explicit Row(TwoRowTabWidget *owner) : QTabBar(owner), m_owner(owner)
    {
        setDrawBase(false); // the control draws one pane frame under all rows
        setExpanding(true);
        setUsesScrollButtons(false);
        setFocusPolicy(Qt::NoFocus);
        setHoldsCurrent(false);
        // The wheel, for one, moves a row's own current tab.
        connect(this, &QTabBar::currentChanged, owner,
                [this](int place) { m_owner->chooseInRow(this, place); });
    }

    bool holdsCurrent() const { return m_holdsCurrent; }
    void setHoldsCurrent(bool holds)
    {
        m_holdsCurrent = holds;
        update();
    }

protected:
    // As QTabBar paints a row without a base: the selected tab last, over its neighbours.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        const int selected = m_holdsCurrent ? currentIndex() : -1;
        for (int place = 0; place < count(); ++place) {
            if (place != selected)
                painter.drawControl(QStyle::CE_TabBarTab, tabOption(place));
        }
        if (selected >= 0)
            painter.drawControl(QStyle::CE_TabBarTab, tabOption(selected));
    }

    // A click on the tab this row last held must choose it again, although the row's
    // own current index does not change.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            const int place = tabAt(event->position().toPoint());
            if (place >= 0)
                m_owner->chooseInRow(this, place);
        }
        QTabBar::mousePressEvent(event);
    }

private:
    QStyleOptionTab tabOption(int place) const
    {
        QStyleOptionTab option;
        initStyleOption(&option, place);
        if (m_holdsCurrent && place == currentIndex()) {
            if (m_owner->hasFocus())
                option.state |= QStyle::State_HasFocus;
        } else {
            option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            if (!m_holdsCurrent)
                option.selectedPosition = QStyleOptionTab::NotAdjacent;
        }
        return option;
    }

    TwoRowTabWidget *m_owner;
    bool m_holdsCurrent = false;
};

TwoRowTabWidget::TwoRowTabWidget(QWidget *parent) : QWidget(parent), m_pages(new QStackedWidget(this))
{
    installTwoRowTabAccessibility();
    setFocusPolicy(Qt::TabFocus);
    m_pages->setObjectName(QStringLiteral("pages"));
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int index) {
        const int before = m_shownIndex;
        m_shownIndex = index;
        showCurrentInRows();
        reportCurrentTab(before, index);
        emit currentChanged(index);
    });
}

int TwoRowTabWidget::addTab(QWidget *page, const QString &text)
{
    if (m_rows.isEmpty() || m_rows.last()->count() == m_tabsPerRow)
        addRow();
    m_showingCurrent = true; // a row's first tab becomes its current one; that chooses nothing
    m_rows.last()->addTab(text);
    m_showingCurrent = false;
    const int index = m_pages->addWidget(page);
    showCurrentInRows();
    layOut();
    return index;
}

int TwoRowTabWidget::indexOf(const QWidget *page) const
{
    return m_pages->indexOf(page);
}

void TwoRowTabWidget::setTabText(int index, const QString &text)
{
    if (QTabBar *row = rowOf(index))
        row->setTabText(placeInRow(index), text);
}

QString TwoRowTabWidget::tabText(int index) const
{
    const QTabBar *row = rowOf(index);
    return row ? row->tabText(placeInRow(index)) : QString();
}

int TwoRowTabWidget::count() const
{
    return m_pages->count();
}

int TwoRowTabWidget::currentIndex() const
{
    return m_pages->currentIndex();
}

QWidget *TwoRowTabWidget::widget(int index) const
{
    return m_pages->widget(index);
}

QWidget *TwoRowTabWidget::currentWidget() const
{
    return m_pages->currentWidget();
}

void TwoRowTabWidget::setTabsPerRow(int count)
{
    Q_ASSERT_X(m_rows.isEmpty(), "TwoRowTabWidget::setTabsPerRow", "set before the tabs are added");
    m_tabsPerRow = std::max(1, count);
}

QTabBar *TwoRowTabWidget::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr;
}

QTabBar *TwoRowTabWidget::rowOf(int index) const
{
    return index >= 0 && index < count() ? row(index / m_tabsPerRow) : nullptr;
}

void TwoRowTabWidget::setCurrentIndex(int index)
{
    if (index >= 0 && index < count())
        m_pages->setCurrentIndex(index);
}

bool TwoRowTabWidget::event(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::LayoutRequest)
        layOut();
    return QWidget::event(event);
}

void TwoRowTabWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TwoRowTabWidget::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.shape = QTabBar::RoundedNorth;
    option.rect = paneRect();
    option.tabBarSize = QSize(width(), option.rect.top());
    // The pane opens under the selected tab, whose row stands next to it.
    if (const QTabBar *currentRow = rowOf(currentIndex())) {
        option.selectedTabRect = currentRow->tabRect(placeInRow(currentIndex()));
        option.selectedTabRect.translate(currentRow->pos());
    }
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void TwoRowTabWidget::keyPressEvent(QKeyEvent *event)
{
    // The arrows only while the control itself has the focus, not when an entry on a
    // page leaves them unused.
    if (hasFocus() && event->modifiers() == Qt::NoModifier && stepFromRow(event->key()))
        return;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
        stepAround(back ? -1 : 1);
    else if (control && event->key() == Qt::Key_PageDown)
        stepAround(1);
    else if (control && event->key() == Qt::Key_PageUp)
        stepAround(-1);
    else
        event->ignore();
}

TwoRowTabWidget::Row *TwoRowTabWidget::addRow()
{
    auto *row = new Row(this);
    row->setObjectName(QStringLiteral("tabRow%1").arg(m_rows.size() + 1));
    m_rows.append(row);
    row->show();
    return row;
}

void TwoRowTabWidget::layOut()
{
    int rowHeight = 0;
    for (const Row *row : std::as_const(m_rows))
        rowHeight = std::max(rowHeight, row->sizeHint().height());
    // The row that holds the current tab stands next to the pane, the others keep their
    // order above it, as rows of tabs do.
    QList<Row *> shown = m_rows;
    if (const QTabBar *current = rowOf(currentIndex()))
        shown.move(m_rows.indexOf(current), shown.size() - 1);
    for (int place = 0; place < shown.size(); ++place) {
        shown.at(place)->setGeometry(0, place * rowHeight, width(), rowHeight);
        shown.at(place)->raise();
    }
    m_pages->setGeometry(rect());
    m_pages->lower();
    update();
}

QRect TwoRowTabWidget::paneRect() const
{
    if (m_rows.isEmpty())
        return rect();
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    int bottom = 0;
    for (const Row *row : std::as_const(m_rows))
        bottom = std::max(bottom, row->geometry().bottom());
    const int top = std::max(0, bottom + 1 - overlap);
    return QRect(0, top, width(), height() - top);
}

void TwoRowTabWidget::showCurrentInRows()
{
    const int current = currentIndex();
    m_showingCurrent = true;
    for (int index = 0; index < m_rows.size(); ++index) {
        Row *row = m_rows.at(index);
        const bool holds = current >= 0 && index == current / m_tabsPerRow;
        row->setHoldsCurrent(holds);
        if (holds)
            row->setCurrentIndex(placeInRow(current));
    }
    m_showingCurrent = false;
    layOut();
}

void TwoRowTabWidget::chooseInRow(const Row *row, int place)
{
    if (m_showingCurrent || place < 0)
        return;
    const int rowIndex = static_cast<int>(m_rows.indexOf(row));
    if (rowIndex >= 0)
        setCurrentIndex(rowIndex * m_tabsPerRow + place);
}

void TwoRowTabWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    updateRows();
    // Qt tells assistive tools of the control's focus after this; the current tab's
    // focus must come after that, so that the tab is where the reader stays.
    QMetaObject::invokeMethod(
        this, [this] { reportFocusedTab(); }, Qt::QueuedConnection);
}

void TwoRowTabWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateRows();
}

void TwoRowTabWidget::reportCurrentTab(int before, int now)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State selected;
    selected.selected = true;
    for (const int index : {before, now}) {
        if (index < 0 || index >= count() || (index == before && before == now))
            continue;
        QAccessibleStateChangeEvent change(this, selected);
        change.setChild(index);
        QAccessible::updateAccessibility(&change);
    }
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(now);
    QAccessible::updateAccessibility(&selection);
    reportFocusedTab();
}

void TwoRowTabWidget::reportFocusedTab()
{
    if (!QAccessible::isActive() || !hasFocus() || currentIndex() < 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentIndex());
    QAccessible::updateAccessibility(&focus);
}

void TwoRowTabWidget::updateRows()
{
    for (Row *row : std::as_const(m_rows))
        row->update();
}

// Left and Right run through every tab in order and stop at the ends, as in one
// QTabBar; Up and Down keep the place in the row where the other row has it.
bool TwoRowTabWidget::stepFromRow(int key)
{
    const int current = currentIndex();
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    int target = current;
    switch (key) {
    case Qt::Key_Left:
        target = current + (leftToRight ? -1 : 1);
        break;
    case Qt::Key_Right:
        target = current + (leftToRight ? 1 : -1);
        break;
    case Qt::Key_Up:
        target = current - m_tabsPerRow;
        break;
    case Qt::Key_Down:
        target = std::min(current + m_tabsPerRow, count() - 1);
        if (target / m_tabsPerRow == current / m_tabsPerRow)
            target = current; // no row below
        break;
    default:
        return false;
    }
    setCurrentIndex(target);
    return true;
}

void TwoRowTabWidget::stepAround(int step)
{
    if (count() > 1)
        setCurrentIndex((currentIndex() + step + count()) % count());
}
