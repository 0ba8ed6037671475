// The Area window as a user meets it: six tabs in two rows opening on Cylinder, a
// Compute per tab, one Close over all tabs, and entries kept across tab switches.
#include "calc/geometry/areawindow.h"
#include "calc/geometry/tworowtabwidget.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/userinput.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// One tab's controls by name, in the order of the tabs.
struct Tab {
    const char *caption;
    const char *first;
    const char *firstCaption;
    const char *second; // nullptr for one entry
    const char *secondCaption;
    const char *compute;
    const char *answer;
    const char *picture;
};
const Tab tabs[] = {
    {"Rectangle", "Text1", "Text7", "Text2", "Text8", "Command1", "Text3", "Picture1"},
    {"Triangle", "Text4", "Text9", "Text5", "Text10", "Command2", "Text6", "Picture2"},
    {"Circle", "Text19", "Text22", nullptr, nullptr, "Command5", "Text20", "Picture5"},
    {"Cone", "Text21", "Text25", "Text23", "Text26", "Command6", "Text24", "Picture6"},
    {"Sphere", "Text11", "Text12", nullptr, nullptr, "Command3", "Text13", "Picture3"},
    {"Cylinder", "Text14", "Text17", "Text15", "Text18", "Command4", "Text16", "Picture4"},
};

} // namespace

class AreaWindowTest : public QObject, WindowFixture<AreaWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnCylinderWithSixTabsInTwoRows();
    void everyTabHasItsControlsAtTheirPlaces();
    void computeWritesEachTabsWorkedExample_data();
    void computeWritesEachTabsWorkedExample();
    void entriesAndAnswersStayAcrossTabSwitches();
    void keysSwitchTabsFromAnEntry();
    void answerAndCaptionBoxesAreLocked();
    void closeButtonServesEveryTab();
    void resultBeyondTheRangeIsReported();
    void catalogCreatesItByName();

private:
    TwoRowTabWidget *tabControl() const { return m_window->findChild<TwoRowTabWidget *>(u"SSTab1"_s); }
    QLineEdit *edit(const char *name) const { return m_window->findChild<QLineEdit *>(QLatin1String(name)); }
    void type(const char *name, const QString &text) const { typeInto(m_window.get(), name, text); }
    void clickTab(int index) const
    {
        QTabBar *row = tabControl()->rowOf(index);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(tabControl()->placeInRow(index)).center());
        QCOMPARE(tabControl()->currentIndex(), index);
    }
    void click(const char *name) const { clickButton(m_window.get(), name); }
};

void AreaWindowTest::init()
{
    openWindow();
}

void AreaWindowTest::cleanup()
{
    closeWindow();
}

void AreaWindowTest::opensOnCylinderWithSixTabsInTwoRows()
{
    QCOMPARE(m_window->objectName(), u"Form6"_s);
    QCOMPARE(m_window->windowTitle(), u"Area"_s);
    QCOMPARE(m_window->size(), QSize(twips(6195), twips(3930)));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(0, 0, 128));

    TwoRowTabWidget *control = tabControl();
    QVERIFY(control);
    QCOMPARE(control->geometry(), QRect(twips(240), twips(120), twips(5805), twips(3615)));
    QCOMPARE(control->rowCount(), 2);
    for (int index = 0; index < 6; ++index) {
        QCOMPARE(control->tabText(index), QString::fromLatin1(tabs[index].caption));
        QCOMPARE(control->rowOf(index), control->row(index / 3));
    }
    QCOMPARE(control->currentIndex(), 5);
    QVERIFY(edit("Text14")->isVisible());
    QVERIFY(!edit("Text1")->isVisible());
}

void AreaWindowTest::everyTabHasItsControlsAtTheirPlaces()
{
    // Places are counted from the tab control's corner, as on every page.
    const auto at = [this](const char *name) {
        QWidget *widget = m_window->findChild<QWidget *>(QLatin1String(name));
        return widget ? widget->mapTo(tabControl(), QPoint(0, 0)) : QPoint(-1, -1);
    };
    const QSize fieldSize(twips(1215), twips(375));
    const QPoint pictures[] = {{twips(1800), twips(2280)}, {twips(2280), twips(2160)},
                               {twips(2280), twips(2280)}, {twips(3600), twips(960)},
                               {twips(1680), twips(2280)}, {twips(1920), twips(2280)}};
    for (int index = 0; index < 6; ++index) {
        const Tab &tab = tabs[index];
        clickTab(index);
        const bool cone = index == 3;
        QCOMPARE(at(tab.first), QPoint(twips(360), twips(840)));
        if (tab.second)
            QCOMPARE(at(tab.second), QPoint(twips(360), twips(1320)));
        QCOMPARE(at(tab.compute), cone ? QPoint(twips(360), twips(1800)) : QPoint(twips(3360), twips(960)));
        QCOMPARE(at(tab.answer), cone ? QPoint(twips(360), twips(2280)) : QPoint(twips(3360), twips(1440)));
        for (const char *name : {tab.first, tab.compute, tab.answer})
            QCOMPARE(m_window->findChild<QWidget *>(QLatin1String(name))->size(), fieldSize);
        // Each caption box stands to the right of its field, on its line.
        for (const auto &[field, caption] :
             {std::pair{tab.first, tab.firstCaption}, {tab.second, tab.secondCaption}}) {
            if (!field)
                continue;
            QCOMPARE(at(caption).y(), at(field).y());
            QVERIFY(at(caption).x() >= at(field).x() + fieldSize.width());
            QCOMPARE(edit(field)->accessibleName(), edit(caption)->text());
        }
        QWidget *picture = m_window->findChild<QWidget *>(QLatin1String(tab.picture));
        QVERIFY2(picture && picture->isVisible(), tab.picture);
        QCOMPARE(at(tab.picture), pictures[index]);
    }
}

void AreaWindowTest::computeWritesEachTabsWorkedExample_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("answer");

    QTest::newRow("rectangle 4 by 2.5") << 0 << u"4"_s << u"2.5"_s << u"10"_s;
    QTest::newRow("triangle height 3, base 4") << 1 << u"3"_s << u"4"_s << u"6"_s;
    QTest::newRow("circle radius 2") << 2 << u"2"_s << QString() << u"12.5664"_s;
    QTest::newRow("cone slant 3, radius 2") << 3 << u"3"_s << u"2"_s << u"31.416"_s;
    QTest::newRow("sphere radius 2") << 4 << u"2"_s << QString() << u"50.2656"_s;
    QTest::newRow("cylinder radius 2, height 5") << 5 << u"2"_s << u"5"_s << u"87.9648"_s;
    QTest::newRow("cone with only the radius") << 3 << QString() << u"2"_s << u"12.5664"_s;
    QTest::newRow("cylinder with only the radius") << 5 << u"2"_s << QString() << u"25.1328"_s;
    QTest::newRow("negative radius on the circle") << 2 << u"-2"_s << QString() << u"12.5664"_s;
    QTest::newRow("rectangle with nothing typed") << 0 << QString() << QString() << u"0"_s;
}

void AreaWindowTest::computeWritesEachTabsWorkedExample()
{
    QFETCH(int, tab);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, answer);

    clickTab(tab);
    type(tabs[tab].first, first);
    if (tabs[tab].second)
        type(tabs[tab].second, second);
    click(tabs[tab].compute);
    QCOMPARE(edit(tabs[tab].answer)->text(), answer);
    QVERIFY(!openMessageBox());
}

void AreaWindowTest::entriesAndAnswersStayAcrossTabSwitches()
{
    clickTab(0);
    type("Text1", u"4"_s);
    type("Text2", u"2.5"_s);
    click("Command1");
    clickTab(5);
    type("Text14", u"2"_s);
    clickTab(3); // through the other row and back
    clickTab(0);
    QCOMPARE(edit("Text1")->text(), u"4"_s);
    QCOMPARE(edit("Text2")->text(), u"2.5"_s);
    QCOMPARE(edit("Text3")->text(), u"10"_s);
    clickTab(5);
    QCOMPARE(edit("Text14")->text(), u"2"_s);
    QVERIFY(edit("Text16")->text().isEmpty());
    // Each Compute reads only its own tab.
    click("Command4");
    QCOMPARE(edit("Text16")->text(), u"25.1328"_s);
}

void AreaWindowTest::keysSwitchTabsFromAnEntry()
{
    type("Text14", u"2"_s);
    QTest::keyClick(edit("Text14"), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(tabControl()->currentIndex(), 0);
    QTRY_VERIFY(edit("Text1")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabControl()->currentIndex(), 5);
    QCOMPARE(edit("Text14")->text(), u"2"_s);

    // From the tab control, the arrow keys run across both rows.
    tabControl()->setFocus(Qt::TabFocusReason);
    for (int expected = 4; expected >= 2; --expected)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(tabControl()->currentIndex(), 2);
    QVERIFY(edit("Text19")->isVisible());
    // Tab goes on from the tab control to the page's entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit("Text19"));
}

void AreaWindowTest::answerAndCaptionBoxesAreLocked()
{
    QLineEdit *answer = edit("Text16");
    QLineEdit *caption = edit("Text17");
    QCOMPARE(caption->text(), u"Radius"_s);
    for (QLineEdit *locked : {answer, caption}) {
        QVERIFY(locked->isReadOnly());
        QTest::mouseClick(locked, Qt::LeftButton);
        QTest::keyClicks(locked, u"99"_s);
        QVERIFY(!locked->text().contains(u"99"_s));
    }
    QVERIFY(!caption->hasFrame());
    QCOMPARE(caption->palette().color(QPalette::Base), QColor(192, 192, 192));
    QCOMPARE(caption->font().family(), u"Arial"_s);
    QVERIFY(caption->font().bold());
    QCOMPARE(caption->focusPolicy(), Qt::ClickFocus); // Tab passes the captions by
    QCOMPARE(edit("Text14")->accessibleName(), u"Radius"_s);
    QCOMPARE(edit("Text15")->accessibleName(), u"Height"_s);
}

void AreaWindowTest::closeButtonServesEveryTab()
{
    auto *close = m_window->findChild<QPushButton *>(u"Command7"_s);
    QVERIFY(close);
    QCOMPARE(close->parentWidget(), m_window.get());
    QCOMPARE(close->geometry(), QRect(twips(600), twips(3120), twips(1215), twips(375)));
    for (int index = 0; index < 6; ++index) {
        clickTab(index);
        QCOMPARE(m_window->childAt(close->geometry().center()), close);
    }

    m_window->hide();
    QMdiArea area;
    QMdiSubWindow *subWindow = area.addSubWindow(m_window.release());
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> watched = subWindow;
    area.show();
    subWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(watched.isNull());
}

void AreaWindowTest::resultBeyondTheRangeIsReported()
{
    clickTab(4);
    type("Text11", u"1e200"_s);
    click("Command3");
    QTRY_VERIFY(openMessageBox());
    QCOMPARE(openMessageBox()->text(), u"The answer is too large to compute."_s);
    QVERIFY(edit("Text13")->text().isEmpty());
    QTest::mouseClick(openMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), edit("Text11"));
}

void AreaWindowTest::catalogCreatesItByName()
{
    const WindowEntry *entry = findWindowEntry(u"Form6"_s);
    QVERIFY(entry);
    QCOMPARE(entry->kind, WindowKind::Calculator);
    QCOMPARE(entry->leftTwips, 1570);
    QVERIFY(!entry->topTwips);
    std::unique_ptr<QWidget> created(entry->create(WindowContext{m_settings, m_frame}));
    QVERIFY(qobject_cast<AreaWindow *>(created.get()));
}

QTEST_MAIN(AreaWindowTest)
#include "tst_areawindow.moc"
