// The calculator window helpers on a small window of their own: how writes and
// failures reach the screen, and what the styled controls accept.
#include "suite/calculatorwindow.h"
#include "support/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace calcwindow;

namespace
{

// Two entries, an answer, a caption and a frame box drawn over the first entry.
class SampleWindow : public CalculatorWindow
{
public:
    SampleWindow()
    {
        setObjectName(u"Sample"_s);
        first->setObjectName(u"txtFirst"_s);
        second->setObjectName(u"txtSecond"_s);
        answer->setObjectName(u"lblAnswer"_s);
        caption->setObjectName(u"Label1"_s);
        first->setGeometry(10, 10, 80, 25);
        second->setGeometry(10, 50, 80, 25);
        answer->setGeometry(100, 10, 80, 25);
        caption->setGeometry(100, 50, 80, 25);
        box->setGeometry(5, 5, 190, 80); // created last, so it starts on top of the others
        setUpCalculatorWindow(3000, 1500);
        const FieldReadings fields{{u"txtFirst"_s, Reading::Lenient}, {u"txtSecond"_s, Reading::Lenient}};
        makeEntry(first, caption, fields);
        makeEntry(second, caption, fields);
        makeCaption(caption);
        makeAnswer(answer, Border::Single);
        makeFrameBox(box);
    }
    using CalculatorWindow::closeWindow;
    using CalculatorWindow::useBackgroundColour;

    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    QLabel *answer = new QLabel(this);
    QLabel *caption = new QLabel(u"&Monthly Income"_s, this);
    QLabel *box = new QLabel(this);
};

} // namespace

class CalculatorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesApplyInOrderToLabelsAndEntries();
    void failureOpensWarningThenFocusesTheField();
    void failureWithoutFieldLeavesFocusAlone();
    void clearEmptiesEntriesAndAnswersOnly();
    void controlsLookAndAcceptAsDesigned();
    void entryTakesDroppedText();
    void clicksPassThroughTheFrameBox();
    void backgroundPictureOrColour();
    void closeWindowClosesItsSubwindow();

private:
    std::unique_ptr<SampleWindow> m_window;
};

void CalculatorWindowTest::init()
{
    m_window = std::make_unique<SampleWindow>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void CalculatorWindowTest::cleanup()
{
    m_window.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void CalculatorWindowTest::writesApplyInOrderToLabelsAndEntries()
{
    Computation computation;
    computation.write(u"lblAnswer"_s, u"733.764573879378"_s);
    computation.write(u"txtSecond"_s, u"$100,000.00"_s);
    computation.write(u"lblAnswer"_s, u"<b>$733.76</b>"_s);
    applyComputation(m_window.get(), computation);

    QCOMPARE(m_window->answer->text(), u"<b>$733.76</b>"_s);
    QCOMPARE(m_window->answer->textFormat(), Qt::PlainText); // shown as written, never as markup
    QCOMPARE(m_window->second->text(), u"$100,000.00"_s);
    QVERIFY(!openMessageBox());

    Computation stray;
    stray.write(u"lblMissing"_s, u"1"_s);
    QTest::ignoreMessage(QtWarningMsg, "applyComputation: no label or entry field named lblMissing");
    applyComputation(m_window.get(), stray);
}

void CalculatorWindowTest::failureOpensWarningThenFocusesTheField()
{
    m_window->first->setFocus();
    Computation computation;
    computation.write(u"lblAnswer"_s, u"360"_s);
    computation.fail(u"txtSecond"_s, u"Monthly Income must not be 0."_s);
    applyComputation(m_window.get(), computation);

    QCOMPARE(m_window->answer->text(), u"360"_s); // the write before the failure stays
    QTRY_VERIFY(openMessageBox());
    QMessageBox *box = openMessageBox();
    QCOMPARE(box->windowTitle(), u"Quorvi"_s);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->text(), u"Monthly Income must not be 0."_s);

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!openMessageBox());
    QTRY_COMPARE(QApplication::focusWidget(), m_window->second);
}

void CalculatorWindowTest::failureWithoutFieldLeavesFocusAlone()
{
    m_window->second->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), m_window->second);
    reportFailure(m_window.get(), Failure{QString(), u"Total Due could not be read back."_s});
    QTRY_VERIFY(openMessageBox());
    openMessageBox()->close();
    QTRY_VERIFY(!openMessageBox());
    QTRY_COMPARE(QApplication::focusWidget(), m_window->second);
}

void CalculatorWindowTest::clearEmptiesEntriesAndAnswersOnly()
{
    m_window->first->setText(u"12"_s);
    m_window->second->setText(u"8.0"_s);
    m_window->answer->setText(u"$733.76"_s);
    clearEntriesAndAnswers(m_window.get());

    QVERIFY(m_window->first->text().isEmpty());
    QVERIFY(m_window->second->text().isEmpty());
    QVERIFY(m_window->answer->text().isEmpty());
    QCOMPARE(m_window->caption->text(), u"&Monthly Income"_s);
}

void CalculatorWindowTest::controlsLookAndAcceptAsDesigned()
{
    const QLabel *answer = m_window->answer;
    QCOMPARE(answer->palette().color(answer->foregroundRole()), QColor(0, 0, 128));
    QCOMPARE(answer->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QVERIFY(!answer->acceptDrops());
    QVERIFY(!answer->autoFillBackground());

    const QLabel *caption = m_window->caption;
    QCOMPARE(caption->palette().color(caption->foregroundRole()), QColor(128, 0, 0));
    QVERIFY(caption->font().bold());

    QCOMPARE(m_window->first->accessibleName(), u"Monthly Income"_s);
    QVERIFY(m_window->first->acceptDrops());

    QCOMPARE(m_window->size(), QSize(200, 100));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
}

void CalculatorWindowTest::entryTakesDroppedText()
{
    QLineEdit *entry = m_window->first;
    QMimeData data;
    data.setText(u"42.5"_s);
    const QPointF at = entry->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry, &drop);
    QCOMPARE(entry->text(), u"42.5"_s);
}

void CalculatorWindowTest::clicksPassThroughTheFrameBox()
{
    // Through the window system, so the click lands on whatever widget is under the pointer.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, m_window->second->geometry().center());
    QTRY_COMPARE(QApplication::focusWidget(), m_window->second);
}

void CalculatorWindowTest::backgroundPictureOrColour()
{
    const QImage picture(u":/pictures/background.png"_s);
    QVERIFY(!picture.isNull());
    const QPoint corner(2, 90); // clear of every control
    QCOMPARE(m_window->grab().toImage().pixelColor(corner), picture.pixelColor(corner));

    m_window->useBackgroundColour(QColor(255, 255, 192));
    QCOMPARE(m_window->grab().toImage().pixelColor(corner), QColor(255, 255, 192));
}

void CalculatorWindowTest::closeWindowClosesItsSubwindow()
{
    m_window->hide();
    QMdiArea area;
    SampleWindow *window = m_window.release();
    QMdiSubWindow *subWindow = area.addSubWindow(window);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> watched = subWindow;
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    window->closeWindow();
    QTRY_VERIFY(watched.isNull());

    // Outside the frame the window closes itself.
    SampleWindow alone;
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    alone.closeWindow();
    QVERIFY(!alone.isVisible());
}

QTEST_MAIN(CalculatorWindowTest)
#include "tst_calculatorwindow.moc"
