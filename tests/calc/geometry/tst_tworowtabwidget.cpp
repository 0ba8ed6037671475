// The two-row tab control on its own: the mouse and the keys of a tab widget, with
// its tabs in two rows.
#include "calc/geometry/tworowtabwidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// With three tabs to a row, captions 0 to 2 sit in the upper row and 3 to 5 in the lower one.
const QStringList captions = {u"Rectangle"_s, u"Triangle"_s, u"Circle"_s,
                              u"Cone"_s,      u"Sphere"_s,   u"Cylinder"_s};

// A button before and after the control, and an entry field on every page, made in
// the order a Designer form makes them.
struct Host {
    // The window owns every widget below and deletes them with the Host.
    QWidget window;
    QPushButton *before = new QPushButton(u"before"_s, &window);
    TwoRowTabWidget *tabs = new TwoRowTabWidget(&window);
    QPushButton *after = nullptr;

    Host()
    {
        tabs->setTabsPerRow(3);
        for (const QString &caption : captions) {
            auto *page = new QWidget;
            auto *entry = new QLineEdit(page);
            entry->setObjectName(caption);
            entry->setGeometry(10, 70, 100, 25);
            // Adding with an empty text and naming the tab afterwards checks that setTabText
            // reaches the tab in its row.
            tabs->addTab(page, QString());
            tabs->setTabText(tabs->indexOf(page), caption);
        }
        // The tests start on Cylinder, which the lower row holds at its place 2.
        tabs->setCurrentIndex(5);
        // after is created only now, after the pages and their entries, so the default focus
        // chain, which follows creation order, runs before, control, entry, after;
        // theControlIsOneStopInTheTabOrder depends on this.
        after = new QPushButton(u"after"_s, &window);
        before->setGeometry(0, 0, 100, 25);
        // The control is 390 wide at 30 down, between the buttons at 0 and 235.
        tabs->setGeometry(0, 30, 390, 200);
        after->setGeometry(0, 235, 100, 25);
        window.resize(400, 270);
    }
    // The first line edit on page index, the only one each page holds.
    QLineEdit *entry(int index) const { return tabs->widget(index)->findChild<QLineEdit *>(); }
};

} // namespace

// Each test works on a fresh Host and drives the control through its rows with real mouse clicks
// and key presses.
class TwoRowTabWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabsStandThreeToARow();
    void onlyTheCurrentRowShowsASelection();
    void theCurrentRowStandsNextToThePane_data();
    void theCurrentRowStandsNextToThePane();
    void clickingATabShowsItsPage_data();
    void clickingATabShowsItsPage();
    void controlKeysStepRoundFromAnEntry_data();
    void controlKeysStepRoundFromAnEntry();
    void arrowKeysOnTheFocusedRowRunThroughBothRows_data();
    void arrowKeysOnTheFocusedRowRunThroughBothRows();
    void theControlIsOneStopInTheTabOrder();
    void rowsLieAbovePagesAndPane();

private:
    std::unique_ptr<Host> m_host;
};

void TwoRowTabWidgetTest::init()
{
    // A new Host per test keeps one test's tab and focus changes from reaching the next; the
    // window must be active for key clicks and focus to arrive.
    m_host = std::make_unique<Host>();
    m_host->window.show();
    m_host->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_host->window));
}

void TwoRowTabWidgetTest::cleanup()
{
    m_host.reset();
    // No top-level widget may remain: the pages, made without a parent, must all have been taken
    // over by the control and deleted with the window.
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void TwoRowTabWidgetTest::tabsStandThreeToARow()
{
    TwoRowTabWidget *tabs = m_host->tabs;
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->rowCount(), 2);
    for (int index = 0; index < 6; ++index) {
        QCOMPARE(tabs->tabText(index), captions.at(index));
        // For index 4 this means row(1), whose tab at placeInRow(4) must read Sphere.
        QCOMPARE(tabs->rowOf(index), tabs->row(index / 3));
        QCOMPARE(tabs->rowOf(index)->tabText(tabs->placeInRow(index)), captions.at(index));
    }
    QCOMPARE(tabs->currentIndex(), 5);
    QCOMPARE(tabs->currentWidget(), tabs->widget(5));
    // Only the current page's entry shows.
    QVERIFY(m_host->entry(5)->isVisible());
    QVERIFY(!m_host->entry(0)->isVisible());
}

void TwoRowTabWidgetTest::onlyTheCurrentRowShowsASelection()
{
    TwoRowTabWidget *tabs = m_host->tabs;
    // The lower row marks Cylinder, index 5, at its own place 2.
    QCOMPARE(tabs->row(1)->currentIndex(), 2);
    // The control takes the focus, never a row: it is one tab list, not two.
    QCOMPARE(tabs->focusPolicy(), Qt::TabFocus);
    QCOMPARE(tabs->row(0)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(tabs->row(1)->focusPolicy(), Qt::NoFocus);

    // Choosing Triangle moves the selection to the upper row, at place 1.
    tabs->setCurrentIndex(1);
    QCOMPARE(tabs->row(0)->currentIndex(), 1);
    QCOMPARE(tabs->row(0)->focusPolicy(), Qt::NoFocus);

    // Out-of-range indexes change nothing.
    tabs->setCurrentIndex(6);
    // 6 equals the count, so it lies just past the last tab.
    tabs->setCurrentIndex(-1);
    QCOMPARE(tabs->currentIndex(), 1);
}

void TwoRowTabWidgetTest::theCurrentRowStandsNextToThePane_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("a tab of the top row comes down") << 1;
    QTest::newRow("a tab of the lower row stays") << 4;
}

// As rows of tabs do: the chosen tab's row moves next to the page, so that the tab
// joins its page; the other row goes above it.
void TwoRowTabWidgetTest::theCurrentRowStandsNextToThePane()
{
    QFETCH(int, index);
    TwoRowTabWidget *tabs = m_host->tabs;
    QTabBar *row = tabs->rowOf(index);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(tabs->placeInRow(index)).center());
    QCOMPARE(tabs->currentIndex(), index);

    // For index 1 the other row is row(1); for index 4 it is row(0).
    QTabBar *other = tabs->row(1 - index / 3);
    QCOMPARE(other->geometry().top(), 0);
    // The chosen row sits directly under the other one, with no gap.
    QCOMPARE(row->geometry().top(), other->geometry().bottom() + 1);
    // Every tab is still where a click finds it, and chooses it.
    for (int each = 0; each < tabs->count(); ++each) {
        // Tab rects are taken afresh on each pass, since the rows may have swapped at the last
        // click.
        QTabBar *itsRow = tabs->rowOf(each);
        // childAt works in the control's coordinates, so the centre is mapped there to check that
        // nothing else covers the tab.
        const QPoint centre = itsRow->mapTo(tabs, itsRow->tabRect(tabs->placeInRow(each)).center());
        QCOMPARE(tabs->childAt(centre), itsRow);
        QTest::mouseClick(itsRow, Qt::LeftButton, {}, itsRow->tabRect(tabs->placeInRow(each)).center());
        QCOMPARE(tabs->currentIndex(), each);
        // After each click the clicked tab's row must again sit below the other row.
        QCOMPARE(itsRow->geometry().top(), tabs->row(1 - each / 3)->geometry().bottom() + 1);
    }
}

void TwoRowTabWidgetTest::clickingATabShowsItsPage_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("a tab of the other row") << 0 << 3;
    QTest::newRow("within the current row") << 4 << 3;
    // The lower row still holds Cylinder as its own current tab after Rectangle is
    // chosen; clicking Cylinder again must choose it.
    QTest::newRow("the tab the other row held last") << 0 << 5;
}

void TwoRowTabWidgetTest::clickingATabShowsItsPage()
{
    QFETCH(int, first);
    QFETCH(int, second);
    TwoRowTabWidget *tabs = m_host->tabs;
    // Each click must emit currentChanged exactly once with the new index, so neither a missed nor
    // a repeated signal passes.
    QList<int> changes;
    connect(tabs, &TwoRowTabWidget::currentChanged, this, [&changes](int index) { changes << index; });

    for (const int index : {first, second}) {
        QTabBar *row = tabs->rowOf(index);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(tabs->placeInRow(index)).center());
        QCOMPARE(tabs->currentIndex(), index);
        QVERIFY(m_host->entry(index)->isVisible());
    }
    QCOMPARE(changes, (QList<int>{first, second}));

    // A right click chooses nothing.
    QTabBar *top = tabs->row(0);
    // A right click on the upper row's third tab.
    QTest::mouseClick(top, Qt::RightButton, {}, top->tabRect(2).center());
    QCOMPARE(tabs->currentIndex(), second);
}

void TwoRowTabWidgetTest::controlKeysStepRoundFromAnEntry_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");

    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    // Ctrl+Tab and Ctrl+PgDn step forward, their Shift and PgUp partners back, wrapping at either
    // end.
    QTest::newRow("Ctrl+Tab from the last tab wraps to the first") << 5 << int(Qt::Key_Tab) << control << 0;
    QTest::newRow("Ctrl+Tab to the next row") << 2 << int(Qt::Key_Tab) << control << 3;
    QTest::newRow("Ctrl+Shift+Tab back to the upper row")
        << 3 << int(Qt::Key_Backtab) << (control | Qt::ShiftModifier) << 2;
    QTest::newRow("Ctrl+PgDn to the next tab") << 1 << int(Qt::Key_PageDown) << control << 2;
    QTest::newRow("Ctrl+PgUp from the first tab wraps to the last")
        << 0 << int(Qt::Key_PageUp) << control << 5;
    // An entry leaves Up and Down unused; they are not the tab control's then.
    QTest::newRow("Up in an entry stays") << 4 << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 4;
    QTest::newRow("Down in an entry stays") << 1 << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 1;
}

void TwoRowTabWidgetTest::controlKeysStepRoundFromAnEntry()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    TwoRowTabWidget *tabs = m_host->tabs;
    tabs->setCurrentIndex(start);
    m_host->entry(start)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_host->entry(start));

    // The key goes to the entry on the current page, not to the control, yet the page must still
    // change.
    QTest::keyClick(m_host->entry(start), Qt::Key(key), modifiers);
    QCOMPARE(tabs->currentIndex(), expected);
    // The new index's page must be showing, not just the index changed.
    QVERIFY(m_host->entry(expected)->isVisible());
}

void TwoRowTabWidgetTest::arrowKeysOnTheFocusedRowRunThroughBothRows_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // With the control focused, Left and Right step through all six tabs as one list, crossing
    // rows and stopping at either end; Up and Down keep the place and change the row, so 4 goes up
    // to 1 and 0 down to 3, and Down in the lower row does nothing.
    QTest::newRow("Left within the lower row") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("Left from the lower row's first tab to the upper row's last")
        << 3 << int(Qt::Key_Left) << 2;
    QTest::newRow("Right from the upper row's last tab to the lower row's first")
        << 2 << int(Qt::Key_Right) << 3;
    QTest::newRow("Right stops at the last tab") << 5 << int(Qt::Key_Right) << 5;
    QTest::newRow("Left stops at the first tab") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("Up keeps the place in the row") << 4 << int(Qt::Key_Up) << 1;
    QTest::newRow("Down keeps the place in the row") << 0 << int(Qt::Key_Down) << 3;
    QTest::newRow("Down from the lower row stays") << 4 << int(Qt::Key_Down) << 4;
}

void TwoRowTabWidgetTest::arrowKeysOnTheFocusedRowRunThroughBothRows()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    TwoRowTabWidget *tabs = m_host->tabs;
    tabs->setCurrentIndex(start);
    tabs->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), tabs);

    // The key goes to whatever holds the focus, just checked to be the control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(tabs->currentIndex(), expected);
    // The control keeps the focus, so the next key goes on from there.
    QCOMPARE(QApplication::focusWidget(), tabs);
}

void TwoRowTabWidgetTest::theControlIsOneStopInTheTabOrder()
{
    TwoRowTabWidget *tabs = m_host->tabs;
    // Run once with the current tab in the lower row and once in the upper row, since the order
    // must not depend on which row holds it.
    for (const int current : {5, 0}) {
        tabs->setCurrentIndex(current);
        m_host->before->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m_host->before);

        QTest::keyClick(m_host->before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Only the shown page's entry follows the control; the other pages are hidden.
        QCOMPARE(QApplication::focusWidget(), m_host->entry(current));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_host->after);

        // Shift+Tab walks the same chain backwards.
        QTest::keyClick(m_host->after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_host->entry(current));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), tabs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_host->before);
    }
}

void TwoRowTabWidgetTest::rowsLieAbovePagesAndPane()
{
    TwoRowTabWidget *tabs = m_host->tabs;
    const QRect upper = tabs->row(0)->geometry();
    const QRect lower = tabs->row(1)->geometry();
    QCOMPARE(upper.top(), 0);
    QCOMPARE(lower.top(), upper.bottom() + 1);
    // Both rows span the whole control.
    QCOMPARE(upper.width(), tabs->width());
    QCOMPARE(lower.width(), tabs->width());
    // Tabs share their row's width, so the two rows line up.
    QCOMPARE(tabs->row(0)->tabRect(1).left(), tabs->row(1)->tabRect(1).left());
    // A page's controls sit in the control's own coordinates, below the rows.
    QCOMPARE(m_host->entry(5)->mapTo(tabs, QPoint(0, 0)), QPoint(10, 70));
    // The entry's top at 70 must lie below the lower row, or the rows would cover it.
    QVERIFY(lower.bottom() < 70);
    // What lies over the rows is the rows themselves, not a page.
    QCOMPARE(tabs->childAt(upper.center()), tabs->row(0));
    QCOMPARE(tabs->childAt(lower.center()), tabs->row(1));
}

QTEST_MAIN(TwoRowTabWidgetTest)
#include "tst_tworowtabwidget.moc"
