// The right triangle window as a user meets it: the drawing and boxes at their
// places, typing two measures, Calculate, Clear and Close.
#include "calc/geometry/righttrianglewindow.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/userinput.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Passes both coordinates through twips, the unit the window's sizes and places are checked in.
QPoint twipsPoint(int x, int y)
{
    return {twips(x), twips(y)};
}

} // namespace

// The window under test comes from WindowFixture, which supplies m_window, m_settings, m_frame,
// openWindow and closeWindow.
class RightTriangleWindowTest : public QObject, WindowFixture<RightTriangleWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheDrawingAndEmptyBoxes();
    void calculateFillsTheThreeEmptyBoxes();
    void failureKeepsEarlierWritesAndFocusesTheBox();
    void clearEmptiesTheFiveBoxes();
    void closeButtonClosesItsSubwindow();
    void catalogPlacesItAt2000And600();

private:
    // findChild gives null for a missing name, which the first test checks for every box before
    // the others use it.
    QLineEdit *box(const char *name) const { return m_window->findChild<QLineEdit *>(QLatin1String(name)); }
    void type(const char *name, const QString &text) const { typeInto(m_window.get(), name, text); }
    void click(const char *name) const { clickButton(m_window.get(), name); }
    // Reads Text1 to Text5, that is c, a, b, A, B, in the solver's order.
    QStringList texts() const
    {
        QStringList result;
        for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            result << box(name)->text();
        return result;
    }
};

// A window is opened before each test and closed after it, so no test sees another's typing.
void RightTriangleWindowTest::init()
{
    openWindow();
}

void RightTriangleWindowTest::cleanup()
{
    closeWindow();
}

void RightTriangleWindowTest::opensWithTheDrawingAndEmptyBoxes()
{
    // "Trig" is also the key the catalog test looks the window up by.
    QCOMPARE(m_window->objectName(), u"Trig"_s);
    QCOMPARE(m_window->windowTitle(), u"The Right Triangle"_s);
    QCOMPARE(m_window->size(), QSize(twips(4710), twips(3960)));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->findChild<QLabel *>(u"Label6"_s)->text(), u"Enter 2 known variables:"_s);

    // The boxes stand beside the sides and corners they name.
    const struct {
        const char *name;
        QPoint place;
        const char *accessibleName;
    } boxes[] = {{"Text1", twipsPoint(2400, 1440), "Hypotenuse c"},
                 {"Text2", twipsPoint(360, 1680), "Side a"},
                 {"Text3", twipsPoint(1800, 2760), "Side b"},
                 {"Text4", twipsPoint(840, 480), "Angle A"},
                 {"Text5", twipsPoint(3480, 2520), "Angle B"}};
    for (const auto &expected : boxes) {
        QLineEdit *edit = box(expected.name);
        QVERIFY2(edit, expected.name);
        // Every box has the same size and centred text; only its place and accessible name differ.
        QCOMPARE(edit->geometry(), QRect(expected.place, QSize(twips(855), twips(285))));
        QCOMPARE(edit->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(edit->accessibleName(), QString::fromLatin1(expected.accessibleName));
        QVERIFY(edit->text().isEmpty());
    }

    // The lines of the drawing, with the right angle at the bottom-left corner.
    const struct {
        const char *name;
        QPoint start;
        QPoint end;
    } lines[] = {{"Line1", twipsPoint(1320, 840), twipsPoint(1320, 2640)},
                 {"Line2", twipsPoint(1320, 2640), twipsPoint(3360, 2640)},
                 {"Line3", twipsPoint(1320, 840), twipsPoint(3360, 2640)},
                 {"Line4", twipsPoint(1320, 2400), twipsPoint(1560, 2400)},
                 {"Line6", twipsPoint(1560, 2400), twipsPoint(1560, 2640)}};
    // Line4 and Line6 draw the small square marking the right angle at (1320, 2640); each line
    // must let clicks through so the boxes under its geometry still get them.
    for (const auto &expected : lines) {
        QWidget *line = m_window->findChild<QWidget *>(QLatin1String(expected.name));
        QVERIFY2(line && line->isVisible(), expected.name);
        QCOMPARE(line->property("start").toPoint(), expected.start);
        QCOMPARE(line->property("end").toPoint(), expected.end);
        QVERIFY(line->geometry().contains(expected.start) && line->geometry().contains(expected.end));
        QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // The hypotenuse's box lies above and right of the slanted side, not under the line's clicks.
    QTest::mouseClick(box("Text1"), Qt::LeftButton, {}, QPoint(5, 15));
    QCOMPARE(QApplication::focusWidget(), box("Text1"));
}

void RightTriangleWindowTest::calculateFillsTheThreeEmptyBoxes()
{
    // The same input as the solver's large-legs row; typed boxes keep their text as typed, while
    // computed ones carry grouping and two decimals.
    type("Text3", u"3000"_s);
    type("Text5", u"30"_s);
    click("Command1");
    QCOMPARE(texts(), (QStringList{u"3,464.10"_s, u"1,732.05"_s, u"3000"_s, u"60.00"_s, u"30"_s}));

    // Solved: all five boxes are filled, so Calculate again changes nothing.
    click("Command1");
    QCOMPARE(texts(), (QStringList{u"3,464.10"_s, u"1,732.05"_s, u"3000"_s, u"60.00"_s, u"30"_s}));
    // No message box either: the second run found nothing to solve and no failure.
    QVERIFY(!openMessageBox());
}

void RightTriangleWindowTest::failureKeepsEarlierWritesAndFocusesTheBox()
{
    type("Text2", u"3"_s);
    click("Command1");

    // QTRY_VERIFY spins the event loop until the message box is up, in case it opens after the
    // click returns.
    QTRY_VERIFY(openMessageBox());
    QMessageBox *message = openMessageBox();
    QCOMPARE(message->windowTitle(), u"Quorvi"_s);
    QCOMPARE(message->text(), u"Side b must not be 0."_s);
    // c and A were written before B divided by the empty leg b.
    QCOMPARE(texts(), (QStringList{u"3.00"_s, u"3"_s, QString(), u"0.00"_s, QString()}));

    // Once OK closes the box, focus must land on Text3, the field this failure names.
    QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!openMessageBox());
    QTRY_COMPARE(QApplication::focusWidget(), box("Text3"));
}

void RightTriangleWindowTest::clearEmptiesTheFiveBoxes()
{
    // c = 5 and A = 53.13 give b = 5 · sin A = 4.00, a = 5 · cos A = 3.00 and B = 36.87.
    type("Text1", u"5"_s);
    type("Text4", u"53.13"_s);
    click("Command1");
    QCOMPARE(texts(), (QStringList{u"5"_s, u"3.00"_s, u"4.00"_s, u"53.13"_s, u"36.87"_s}));

    // Command2 empties the typed boxes as well as the computed ones and leaves the prompt as it
    // was.
    click("Command2");
    QCOMPARE(texts(), QStringList(5, QString()));
    QCOMPARE(m_window->findChild<QLabel *>(u"Label6"_s)->text(), u"Enter 2 known variables:"_s);
}

void RightTriangleWindowTest::closeButtonClosesItsSubwindow()
{
    // The window is handed to an MDI area, which then owns it; deleting on close lets the QPointer
    // turn null when the subwindow is destroyed.
    m_window->hide();
    QMdiArea area;
    QMdiSubWindow *subWindow = area.addSubWindow(m_window.release());
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> watched = subWindow;
    area.show();
    subWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // Clicking Command3 inside the subwindow must close that subwindow, and so delete it.
    QTest::mouseClick(subWindow->findChild<QPushButton *>(u"Command3"_s), Qt::LeftButton);
    QTRY_VERIFY(watched.isNull());
}

void RightTriangleWindowTest::catalogPlacesItAt2000And600()
{
    // The entry is found by the window's object name and must give leftTwips 2000 and topTwips
    // 600, the top as an optional.
    const WindowEntry *entry = findWindowEntry(u"Trig"_s);
    QVERIFY(entry);
    QCOMPARE(entry->kind, WindowKind::Calculator);
    QCOMPARE(entry->leftTwips, 2000);
    QCOMPARE(entry->topTwips, std::optional<int>(600));
    // create builds a new window from the fixture's settings and frame; the unique_ptr deletes it
    // when the test ends.
    std::unique_ptr<QWidget> created(entry->create(WindowContext{m_settings, m_frame}));
    QVERIFY(qobject_cast<RightTriangleWindow *>(created.get()));
}

// QTEST_MAIN sets up the QApplication the widgets need.
QTEST_MAIN(RightTriangleWindowTest)
#include "tst_righttrianglewindow.moc"
