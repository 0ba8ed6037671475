#include "shell/mainframe.h"
#include "suite/twips.h"
#include "support/toplevel.h"
#include "tools/numberpadwindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// Drags text over the field and drops it there the way the window system delivers a
// drag: to the field's window at the field's place, so the window itself picks the
// widget under the pointer. True when every step was accepted.
bool dropText(QLineEdit *field, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QWindow *window = field->window()->windowHandle();
    const QPoint at = field->mapTo(field->window(), field->rect().center());
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    if (!enter.isAccepted() || !move.isAccepted())
        return false;
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

} // namespace

class NumberPadTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;

    std::unique_ptr<MainFrame> makeFrame()
    {
        FrameSetup setup = FrameSetup::forApplication(unitedStates);
        setup.soundOutput = ClickSound::Output::None;
        auto frame = std::make_unique<MainFrame>(std::move(setup));
        frame->showCentred();
        QApplication::setActiveWindow(frame.get());
        return frame;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // The frame writes its placement when it closes.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void cleanup()
    {
        deleteTopLevelWindows();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void keysBuildTheNumber_data()
    {
        QTest::addColumn<QStringList>("keys"); // objectNames, clicked in turn
        QTest::addColumn<QString>("text");
        const QString one = u"Command3"_s, two = u"Command4"_s, five = u"Command7"_s;
        const QString point = u"Command12"_s, minus = u"Command13"_s, clear = u"Command14"_s;
        QTest::newRow("every digit in key order")
            << QStringList{u"Command3"_s, u"Command4"_s, u"Command5"_s,  u"Command6"_s,  u"Command7"_s,
                           u"Command8"_s, u"Command9"_s, u"Command10"_s, u"Command11"_s, u"Command2"_s}
            << u"1234567890"_s;
        QTest::newRow("1 2 . 5") << QStringList{one, two, point, five} << u"12.5"_s;
        QTest::newRow("minus after the digits goes in front")
            << QStringList{one, two, point, five, minus} << u"-12.5"_s;
        QTest::newRow("each minus adds one more")
            << QStringList{one, two, point, five, minus, minus} << u"--12.5"_s;
        QTest::newRow("point twice is not refused") << QStringList{point, one, point} << u".1."_s;
        QTest::newRow("clear empties") << QStringList{one, minus, clear} << QString();
        QTest::newRow("clear on empty") << QStringList{clear} << QString();
        QTest::newRow("typing goes on after clear") << QStringList{one, clear, five} << u"5"_s;
    }

    void keysBuildTheNumber()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        NumberPadWindow pad;
        pad.show();
        for (const QString &key : keys) {
            auto *button = pad.findChild<QPushButton *>(key);
            QVERIFY2(button, qPrintable(key));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(pad.findChild<QLineEdit *>(u"Text1"_s)->text(), text);
    }

    // Opened from the File menu: a fixed tool window of its own, above the others;
    // opening it again keeps its place and text.
    void opensApartFromTheFrameAndOnlyOnce()
    {
        auto frame = makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->findChild<QAction *>(u"mnuPad"_s)->trigger();
        QWidget *pad = openTopLevelWindow(u"Pad"_s);
        QVERIFY(pad);
        QVERIFY(QTest::qWaitForWindowExposed(pad));
        QCOMPARE(pad->windowTitle(), u"Brellwick"_s);
        QVERIFY(!pad->parentWidget());
        QCOMPARE(pad->size(), QSize(twips(2385), twips(3705)));
        QCOMPARE(pad->minimumSize(), pad->maximumSize());
        const Qt::WindowFlags flags = pad->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) &&
                !flags.testFlag(Qt::WindowMaximizeButtonHint));
        // beside the frame: wholly on the frame's screen and clear of its menu bar, so
        // that File and Exit stay within reach
        const QRect menuBar(frame->menuBar()->mapToGlobal(QPoint(0, 0)), frame->menuBar()->size());
        QVERIFY(!pad->frameGeometry().intersects(menuBar));
        QVERIFY(frame->screen()->availableGeometry().contains(pad->frameGeometry()));

        pad->move(pad->pos() + QPoint(40, 30));
        const QRect placed = pad->geometry();
        pad->findChild<QLineEdit *>(u"Text1"_s)->setText(u"7.5"_s);
        frame->findChild<QAction *>(u"mnuPad"_s)->trigger();
        QCOMPARE(openTopLevelWindow(u"Pad"_s), pad);
        QCOMPARE(pad->geometry(), placed);
        QCOMPARE(pad->findChild<QLineEdit *>(u"Text1"_s)->text(), u"7.5"_s);
    }

    // Every entry field of every window takes dropped text, the pad's own field and the
    // Equations window's included, with no code of the window taking part.
    void droppedTextLandsInEveryEntryField()
    {
        auto frame = makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QStringList fieldsTried;
        for (const WindowEntry &entry : windowCatalog()) {
            if (entry.kind == WindowKind::Panel)
                continue;
            frame->openWindow(entry.name);
            QWidget *window = entry.kind == WindowKind::TopLevel ? openTopLevelWindow(entry.name)
                                                                 : frame->findChild<QWidget *>(entry.name);
            QVERIFY2(window, qPrintable(entry.name));
            QVERIFY(QTest::qWaitForWindowExposed(window->window()));
            const QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
            for (QLineEdit *field : fields) {
                if (field->isReadOnly() || !field->isVisible())
                    continue;
                // The field's own window first, in case a neighbour overlaps it.
                if (entry.kind != WindowKind::TopLevel)
                    frame->openWindow(entry.name);
                field->clear();
                const QString where = entry.name + u'.' + field->objectName();
                QVERIFY2(dropText(field, u"-12.5"_s), qPrintable(where));
                QCOMPARE(field->text(), u"-12.5"_s);
                fieldsTried << where;
            }
        }
        QVERIFY(fieldsTried.contains(u"Pad.Text1"_s));
        QVERIFY(fieldsTried.contains(u"frmEvalTest.Text1"_s));
        QVERIFY(fieldsTried.contains(u"Amour.txtPrinciple"_s));
    }

    // A top-level window: Close All leaves it open; closing the frame by Exit closes it.
    void closeAllLeavesItExitClosesIt()
    {
        auto frame = makeFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->openWindow(u"Pad"_s);
        frame->openWindow(u"Amour"_s);
        QPointer<QWidget> pad = openTopLevelWindow(u"Pad"_s);
        QVERIFY(pad);

        frame->findChild<QAction *>(u"mnuAll"_s)->trigger();
        QTRY_VERIFY(!frame->findChild<QWidget *>(u"Amour"_s));
        QCOMPARE(openTopLevelWindow(u"Pad"_s), pad.data());

        frame->findChild<QAction *>(u"mnuFileExit"_s)->trigger();
        QVERIFY(!frame->isVisible());
        QTRY_VERIFY(pad.isNull());
    }
};

QTEST_MAIN(NumberPadTest)
#include "tst_numberpad.moc"
