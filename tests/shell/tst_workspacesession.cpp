// The workspace that comes back: with "Reopen my windows next time" on, closing the frame
// keeps the open windows and the next frame opens them again, in the same order and
// places, with their texts, options and tabs and without computing. Damaged saved state
// is left out with a warning. Settings go to a temporary folder.
#include "core/numbers/regionalsettings.h"
#include "shell/mainframe.h"
#include "shell/windowcatalog.h"
#include "shell/workspacesession.h"
#include "support/userinput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// Each call opens a fresh handle on the native user store. The store lives in the temporary folder
// set in initTestCase, under the organization and application names set there.
QSettings settingsStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Quorvi"_s, u"Quorvi"_s);
}

} // namespace

// Closes a frame, builds a new one on the same settings, and compares what comes back. It also
// writes or damages the saved state directly and checks what the next frame restores.
class WorkspaceSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowsComeBackWithTheirTexts();
    void switchedOffKeepsNothing();
    void damagedStateIsLeftOut();
    void storeRoundTrip();

private:
    std::unique_ptr<MainFrame> makeFrame(bool reopen);
    QWidget *open(const QString &name)
    {
        m_frame->openWindow(name);
        return m_frame->findChild<QWidget *>(name);
    }
    // StackingOrder lists the MDI children from back to front. The last name is the window on top,
    // and the panel "frmBar" comes first in every expected list.
    QStringList stacking() const
    {
        QStringList names;
        const QList<QMdiSubWindow *> children = m_frame->workspace()->subWindowList(QMdiArea::StackingOrder);
        for (const QMdiSubWindow *child : children)
            names << child->widget()->objectName();
        return names;
    }
    // "Pad" opens as a top-level window rather than inside the workspace, so it is looked for
    // among the visible top-level widgets.
    static QWidget *shownTopLevel(const QString &name)
    {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->objectName() == name && window->isVisible())
                return window;
        }
        return nullptr;
    }
    // The named widget's parent is its QMdiSubWindow, so the position is the sub-window's place in
    // the workspace.
    QPoint placeOf(const QString &name) const
    {
        return m_frame->findChild<QWidget *>(name)->parentWidget()->pos();
    }

    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainFrame> m_frame;
};

// The names set here must match those in settingsStore, or the tests would read and clear a
// different store.
void WorkspaceSessionTest::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QCoreApplication::setOrganizationName(u"Quorvi"_s);
    QCoreApplication::setApplicationName(u"Quorvi"_s);
}

void WorkspaceSessionTest::init()
{
    // Each test starts with no saved workspace, so state left by an earlier test cannot reopen
    // windows.
    settingsStore().clear();
}

void WorkspaceSessionTest::cleanup()
{
    m_frame.reset();
    // Windows opened outside the workspace, such as "Pad", survive the frame and are deleted here.
    // QTRY_VERIFY then waits until none are left.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        delete window;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

std::unique_ptr<MainFrame> WorkspaceSessionTest::makeFrame(bool reopen)
{
    ExtraSettings extras;
    // One flag governs both ends of a session: restoring saved windows when the frame is built and
    // keeping them when it closes.
    extras.reopenWindows = reopen;
    FrameSetup setup{RegionalSettings::fromLocale(unitedStates),
                     unitedStates,
                     windowCatalog(),
                     m_settingsDir.path(),
                     ClickSound::Output::None,
                     extras,
                     QString()};
    auto frame = std::make_unique<MainFrame>(std::move(setup));
    frame->showCentred();
    return frame;
}

void WorkspaceSessionTest::windowsComeBackWithTheirTexts()
{
    m_frame = makeFrame(true);
    QWidget *liquids = open(u"Liquid"_s);
    // Typing "3" and choosing Option2 converts and fills Label3. Typing "5" afterwards leaves a
    // text that was never converted. An empty Label3 after the restore therefore shows that
    // nothing was computed again.
    typeInto(liquids, "Text1", u"3"_s);
    liquids->findChild<QRadioButton *>(u"Option2"_s)->click();
    const QString converted = liquids->findChild<QLabel *>(u"Label3"_s)->text();
    QVERIFY(!converted.isEmpty());
    typeInto(liquids, "Text1", u"5"_s); // changed after the conversion, not converted

    QWidget *area = open(u"Form6"_s);
    area->findChild<QWidget *>(u"SSTab1"_s)->setProperty("currentIndex", 3);
    typeInto(area, "Text4", u"2.5"_s);

    QWidget *loan = open(u"Amour"_s);
    typeInto(loan, "txtYear", u"25"_s);
    typeInto(loan, "txtPrinciple", u"150000"_s);
    loan->parentWidget()->move(200, 30);
    m_frame->openWindow(u"Pad"_s);
    QVERIFY(shownTopLevel(u"Pad"_s));
    // Opening an open window raises it. The order becomes panel, Form6, Amour, Liquid, and Pad is
    // not part of it because it is not an MDI child.
    open(u"Liquid"_s); // to the top again

    const QStringList order = stacking();
    QCOMPARE(order, (QStringList{u"frmBar"_s, u"Form6"_s, u"Amour"_s, u"Liquid"_s}));
    const QPoint areaPlace = placeOf(u"Form6"_s);
    // Closing writes the workspace. Resetting ends the session, and the wait makes sure even Pad
    // is gone before the next frame starts.
    m_frame->close();
    m_frame.reset(); // the session ends
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());

    m_frame = makeFrame(true);
    QCOMPARE(stacking(), order);
    QCOMPARE(placeOf(u"Amour"_s), QPoint(200, 30));
    QCOMPARE(placeOf(u"Form6"_s), areaPlace);

    loan = m_frame->findChild<QWidget *>(u"Amour"_s);
    QCOMPARE(loan->findChild<QLineEdit *>(u"txtYear"_s)->text(), u"25"_s);
    QCOMPARE(loan->findChild<QLineEdit *>(u"txtPrinciple"_s)->text(), u"150000"_s);
    // txtMonth was never typed in, so the window's own default "12" must be there, not an empty
    // text.
    QCOMPARE(loan->findChild<QLineEdit *>(u"txtMonth"_s)->text(), u"12"_s);
    QVERIFY(loan->findChild<QLabel *>(u"lblMonthlyPay"_s)->text().isEmpty());

    liquids = m_frame->findChild<QWidget *>(u"Liquid"_s);
    QCOMPARE(liquids->findChild<QLineEdit *>(u"Text1"_s)->text(), u"5"_s);
    QVERIFY(liquids->findChild<QRadioButton *>(u"Option2"_s)->isChecked());
    QVERIFY(liquids->findChild<QLabel *>(u"Label3"_s)->text().isEmpty()); // not computed

    area = m_frame->findChild<QWidget *>(u"Form6"_s);
    QCOMPARE(area->findChild<QWidget *>(u"SSTab1"_s)->property("currentIndex").toInt(), 3);
    QCOMPARE(area->findChild<QLineEdit *>(u"Text4"_s)->text(), u"2.5"_s);

    QVERIFY(shownTopLevel(u"Pad"_s));
}

void WorkspaceSessionTest::switchedOffKeepsNothing()
{
    m_frame = makeFrame(true);
    open(u"Amour"_s);
    m_frame->close();
    // The frame that reopens windows leaves a Workspace group behind when it closes.
    QVERIFY(settingsStore().childGroups().contains(u"Workspace"_s));

    // This frame does not restore Amour. On closing, it also removes the group written before.
    m_frame = makeFrame(false); // does not reopen, and forgets when it closes
    QCOMPARE(stacking(), QStringList{u"frmBar"_s});
    m_frame->close();
    QVERIFY(!settingsStore().childGroups().contains(u"Workspace"_s));
}

void WorkspaceSessionTest::damagedStateIsLeftOut()
{
    {
        // Window 1 has a place that is not a number and an odd-length entry list. Window 2 has no
        // name. Window 3 is not in the catalog. Window 4 has a tab index "three" but usable
        // entries.
        QSettings store = settingsStore();
        store.setValue(u"Workspace/Windows/size"_s, 4);
        store.setValue(u"Workspace/Windows/1/Name"_s, u"Amour"_s);
        store.setValue(u"Workspace/Windows/1/Left"_s, u"left"_s);
        store.setValue(u"Workspace/Windows/1/Top"_s, 20);
        store.setValue(u"Workspace/Windows/1/Entries"_s, QStringList{u"txtYear"_s, u"30"_s, u"txtMonth"_s});
        store.setValue(u"Workspace/Windows/2/Left"_s, 5);
        store.setValue(u"Workspace/Windows/3/Name"_s, u"NoSuchWindow"_s);
        store.setValue(u"Workspace/Windows/4/Name"_s, u"Form6"_s);
        store.setValue(u"Workspace/Windows/4/Tabs"_s, QStringList{u"SSTab1"_s, u"three"_s});
        store.setValue(u"Workspace/Windows/4/Entries"_s, QStringList{u"Text1"_s, u"4"_s});
    }
    // Each expected warning must be emitted while the frame is built, or QTest fails the test.
    // Window 3's warning names the window instead of its number.
    QTest::ignoreMessage(
        QtWarningMsg,
        "Quorvi: saved window 1 (Amour): its place is damaged; it opens where a new window does");
    QTest::ignoreMessage(QtWarningMsg,
                         "Quorvi: saved window 1 (Amour): its entry texts are damaged; left out");
    QTest::ignoreMessage(QtWarningMsg, "Quorvi: saved window 2 has no name; left out");
    QTest::ignoreMessage(QtWarningMsg,
                         "Quorvi: saved window 4 (Form6): its chosen tabs are damaged; left out");
    QTest::ignoreMessage(QtWarningMsg,
                         "Quorvi: saved window NoSuchWindow is not a window of Quorvi; left out");
    m_frame = makeFrame(true);
    // Only the damaged parts are dropped. Amour still opens, at the place a new window gets, and
    // keeps its default year "0". Form6 loses its tab but keeps Text1 "4".
    QCOMPARE(stacking(), (QStringList{u"frmBar"_s, u"Amour"_s, u"Form6"_s}));
    QCOMPARE(m_frame->findChild<QLineEdit *>(u"txtYear"_s)->text(), u"0"_s);
    QCOMPARE(m_frame->findChild<QWidget *>(u"Form6"_s)->findChild<QLineEdit *>(u"Text1"_s)->text(), u"4"_s);
}

void WorkspaceSessionTest::storeRoundTrip()
{
    // The windows cover the awkward cases: a negative coordinate, a text holding a comma and
    // quotes, an empty text, no place at all, a place at the origin, a chosen option, and a tab
    // index.
    const QList<SavedWindow> windows{
        {u"Amour"_s,
         QPoint(105, -3),
         {{u"txtYear"_s, u"30"_s}, {u"txtPrinciple"_s, u"$1,000.00, \"x\""_s}},
         {},
         {}},
        {u"Liquid"_s, std::nullopt, {{u"Text1"_s, QString()}}, {u"Option5"_s}, {}},
        {u"Form6"_s, QPoint(0, 0), {}, {}, {{u"SSTab1"_s, 4}}},
    };
    {
        QSettings store = settingsStore();
        workspacesession::write(store, windows);
    }
    QSettings store = settingsStore();
    // Reading back after writing must report no damage, so any warning line fails the test. The
    // read list must equal the written one field by field.
    QCOMPARE(workspacesession::read(store, [](const QString &line) { QFAIL(qPrintable(line)); }), windows);
    // Writing again replaces the earlier list. Reading back gives only the one window written
    // last, with nothing left over from the first write.
    workspacesession::write(store, windows.mid(2));
    QCOMPARE(workspacesession::read(store, [](const QString &) {}), windows.mid(2));
}

QTEST_MAIN(WorkspaceSessionTest)
#include "tst_workspacesession.moc"
