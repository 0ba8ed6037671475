/*
 * Drives an EquationsWindow through its child widgets, which it finds by object name. It checks
 * the caption, the label and button texts and the window size, the answer shown after Calculate or
 * Enter, the error texts, Clear, and that Close also closes an enclosing MDI subwindow. init
 * creates, shows and activates a fresh window before each test, and cleanup deletes it and checks
 * that no top-level widget is left. So every test starts with an empty entry and an empty answer.
 */
#include "engines/equationswindow.h"

#include "suite/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestEquationsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsCaptionSizeAndTexts();
    void calculateShowsAnswerKeepsEntryAndFocus();
    void enterInEntryCalculates();
    void emptyEntryGivesEmptyError();
    void errorTextShownUnchanged();
    void longPastedExpressionIsEvaluatedWhole();
    void clearEmptiesEntryAndAnswer();
    void closeClosesItsSubWindow();

private:
    // These look children up by object name on each call and give null when no child has that
    // name; init checks once that the entry and the answer exist.
    QLineEdit *entry() const { return window->findChild<QLineEdit *>(u"Text1"_s); }
    QLabel *answer() const { return window->findChild<QLabel *>(u"Label3"_s); }
    QPushButton *button(const QString &name) const { return window->findChild<QPushButton *>(name); }

    // The fixture owns the window. It is reset in cleanup, and also at the start of
    // closeClosesItsSubWindow, which builds its own window inside an MDI area.
    std::unique_ptr<EquationsWindow> window;
};

void TestEquationsWindow::init()
{
    window = std::make_unique<EquationsWindow>();
    window->show();
    // Activation is awaited so that key clicks and the focus check reach the window; if the wait
    // fails, init fails the test.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(entry() && answer());
}

void TestEquationsWindow::cleanup()
{
    window.reset();
    // Deleting the window must not leave any stray top-level widget behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestEquationsWindow::showsCaptionSizeAndTexts()
{
    QCOMPARE(window->objectName(), u"frmEvalTest"_s);
    QCOMPARE(window->windowTitle(), u"Equations  1.0                 by Brellwick"_s);
    // twips converts the form's size units to pixels; the size compared is that of the whole
    // window.
    QCOMPARE(window->size(), QSize(twips(4395), twips(2190)));
    QCOMPARE(window->findChild<QLabel *>(u"Label1"_s)->text(),
             u"Enter Expression:     ex:   2 * (6 / 2) + 7"_s);
    QCOMPARE(window->findChild<QLabel *>(u"Label2"_s)->text(), u"Answer:"_s);
    QCOMPARE(button(u"cmdExec"_s)->text(), u"Calculate"_s);
    QCOMPARE(button(u"Command1"_s)->text(), u"Clear"_s);
    QCOMPARE(button(u"cmdClose"_s)->text(), u"Close"_s);
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(answer()->text().isEmpty());
    QVERIFY(entry()->acceptDrops());
}

void TestEquationsWindow::calculateShowsAnswerKeepsEntryAndFocus()
{
    QTest::keyClicks(entry(), u"2 * (6 / 2) + 7"_s);
    QTest::mouseClick(button(u"cmdExec"_s), Qt::LeftButton);
    QCOMPARE(answer()->text(), u"13"_s);
    QCOMPARE(entry()->text(), u"2 * (6 / 2) + 7"_s);
    // QTRY_VERIFY polls, because focus may return to the entry only after pending events are
    // processed.
    QTRY_VERIFY(entry()->hasFocus());
}

void TestEquationsWindow::enterInEntryCalculates()
{
    entry()->setFocus();
    QTest::keyClicks(entry(), u"1/2"_s);
    QTest::keyClick(entry(), Qt::Key_Return);
    QCOMPARE(answer()->text(), u".5"_s);
    // The entry keeps its text after the first answer, so these keys append to it: 1/2*3 gives
    // 1.5, and Enter works as Return does.
    QTest::keyClicks(entry(), u"*3"_s);
    QTest::keyClick(entry(), Qt::Key_Enter);
    QCOMPARE(answer()->text(), u"1.5"_s);
}

void TestEquationsWindow::emptyEntryGivesEmptyError()
{
    QTest::mouseClick(button(u"cmdExec"_s), Qt::LeftButton);
    // An empty entry is reported with an error text, not with an empty answer.
    QCOMPARE(answer()->text(), u"*ERR-?"_s);
}

void TestEquationsWindow::errorTextShownUnchanged()
{
    QTest::keyClicks(entry(), u"(1/0)*(2+)"_s);
    QTest::mouseClick(button(u"cmdExec"_s), Qt::LeftButton);
    // The evaluator's error text goes into the label as is; the first group's division error wins
    // over the second group's sign error.
    QCOMPARE(answer()->text(), u"*ERR-DIV"_s);
}

// Longer than a line edit's default limit of 32767 characters: cut there, the
// parentheses would no longer balance.
void TestEquationsWindow::longPastedExpressionIsEvaluatedWhole()
{
    const QString expression = QString(20000, u'(') + u"2.5"_s + QString(20000, u')');
    entry()->setText(expression); // as a paste or a drop puts it in
    // This passes only if the entry kept all 20,000 + 3 + 20,000 = 40,003 characters, more than
    // the default limit.
    QCOMPARE(entry()->text().size(), expression.size());
    QTest::mouseClick(button(u"cmdExec"_s), Qt::LeftButton);
    QCOMPARE(answer()->text(), u"2.5"_s);
}

void TestEquationsWindow::clearEmptiesEntryAndAnswer()
{
    QTest::keyClicks(entry(), u"10/4"_s);
    QTest::mouseClick(button(u"cmdExec"_s), Qt::LeftButton);
    QCOMPARE(answer()->text(), u"2.5"_s);
    QTest::mouseClick(button(u"Command1"_s), Qt::LeftButton);
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(answer()->text().isEmpty());
}

// Inside the frame the window sits in a subwindow without a close box: its own
// button closes the subwindow too.
void TestEquationsWindow::closeClosesItsSubWindow()
{
    // The fixture's window is deleted first, so the only EquationsWindow is the one inside the
    // stack-owned area.
    window.reset();
    QMdiArea area;
    auto *equations = new EquationsWindow;
    QMdiSubWindow *subWindow = area.addSubWindow(equations);
    // With WA_DeleteOnClose, closing the subwindow deletes it, and the QPointer below then reads
    // null.
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QPointer<QMdiSubWindow> watched(subWindow);
    QTest::mouseClick(equations->findChild<QPushButton *>(u"cmdClose"_s), Qt::LeftButton);
    // Polls until the subwindow has actually been deleted, which happens through the event loop.
    QTRY_VERIFY(watched.isNull());
    QVERIFY(area.subWindowList().isEmpty());
}

QTEST_MAIN(TestEquationsWindow)
#include "tst_equationswindow.moc"
