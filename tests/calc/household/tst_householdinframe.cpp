// The household windows inside the real frame: reached from the Home menu and from
// the Shopping and Home panels, and the Years Owned Help dialog living apart from
// the frame: one instance, untouched by Close All and by closing Auto Costs, and
// keeping the program running after the frame has closed.
#include "core/numbers/regionalsettings.h"
#include "shell/mainframe.h"
#include "suite/twips.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The same United States locale feeds both the regional settings and the frame's locale, so money
// appears in US style throughout.
const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// Returns the content widget of the active subwindow, not the QMdiSubWindow around it, or null
// when no subwindow is active.
QWidget *activeWindow(const MainFrame &frame)
{
    const QMdiSubWindow *active = frame.workspace()->activeSubWindow();
    return active ? active->widget() : nullptr;
}

// The open windows of that name inside the frame.
QList<QWidget *> openChildren(const MainFrame &frame, const QString &name)
{
    // Hidden subwindows are skipped, so a child that was closed but not yet deleted does not count
    // as open.
    QList<QWidget *> found;
    const QList<QMdiSubWindow *> children = frame.workspace()->subWindowList();
    for (QMdiSubWindow *child : children) {
        if (child->isVisible() && child->widget()->objectName() == name)
            found << child->widget();
    }
    return found;
}

// The help dialog is a top-level window rather than an MDI child, so it is searched among the
// application's top-level widgets by its object name.
QList<QWidget *> visibleHelpDialogs()
{
    QList<QWidget *> found;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == u"Dialog"_s && window->isVisible())
            found << window;
    }
    return found;
}

void clickLabel(QWidget *window, const QString &name)
{
    // A missing window or label is reported as a failure carrying the label's name, and no click
    // is sent.
    QLabel *label = window ? window->findChild<QLabel *>(name) : nullptr;
    QVERIFY2(label, qPrintable(name));
    QTest::mouseClick(label, Qt::LeftButton);
}

} // namespace

class HouseholdInFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuEntriesOpenTheirWindows_data();
    void menuEntriesOpenTheirWindows();
    void panelLinksOpenTheirWindows_data();
    void panelLinksOpenTheirWindows();
    void helpDialogHasOneInstanceAndOutlivesAutoCosts();
    void programEndsWhenTheDialogClosesAfterTheFrame();

private:
    // Opens Auto Costs (Form5), clicks its Label11 link, and returns the help dialog only when
    // exactly one is visible; otherwise it returns null.
    QWidget *openAutoCostsHelp()
    {
        m_frame->openWindow(u"Form5"_s);
        clickLabel(activeWindow(*m_frame), u"Label11"_s);
        const QList<QWidget *> dialogs = visibleHelpDialogs();
        return dialogs.size() == 1 ? dialogs.first() : nullptr;
    }

    // QSettings is pointed at this temporary directory in initTestCase, so the frame never reads
    // or writes the user's real settings.
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_programDir; // no click.wav
    std::unique_ptr<MainFrame> m_frame;
};

void HouseholdInFrameTest::initTestCase()
{
    // The settings path is redirected before any frame exists, so every frame created in init
    // already uses the temporary directory.
    QVERIFY(m_settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
}

void HouseholdInFrameTest::init()
{
    // Each test gets a new frame built with the full window catalog, the empty program directory
    // and click sounds switched off.
    FrameSetup setup{RegionalSettings::fromLocale(unitedStates), unitedStates, windowCatalog(),
                     m_programDir.path(), ClickSound::Output::None};
    m_frame = std::make_unique<MainFrame>(std::move(setup));
    m_frame->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void HouseholdInFrameTest::cleanup()
{
    // The frame is destroyed first, then every remaining top-level widget, such as a help dialog,
    // is deleted. QTRY_VERIFY waits until none are left, so the next test starts with no windows.
    m_frame.reset();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        delete window;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void HouseholdInFrameTest::menuEntriesOpenTheirWindows_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("leftTwips");

    // Each row gives the menu action's object name, the object name of the window it should open,
    // and the expected left edge of that window's subwindow in twips.
    QTest::newRow("Sales Tax") << u"mnuLotus"_s << u"Form1"_s << 1570;
    QTest::newRow("Auto Costs") << u"mnuAuto"_s << u"Form5"_s << 1570;
    QTest::newRow("Debt Indicator") << u"mnuDebt"_s << u"danger"_s << 1700;
    QTest::newRow("Appliance Cost") << u"mnuAppl"_s << u"Form12"_s << 1570;
}

void HouseholdInFrameTest::menuEntriesOpenTheirWindows()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(int, leftTwips);

    QAction *action = m_frame->findChild<QAction *>(entry);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();
    QWidget *opened = activeWindow(*m_frame);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), window);
    // The opened widget's parent is its QMdiSubWindow, so the subwindow's x position is compared.
    QCOMPARE(opened->parentWidget()->x(), twips(leftTwips));

    // Chosen again: the same window, brought to the front.
    m_frame->openWindow(u"Amour"_s);
    action->trigger();
    QCOMPARE(activeWindow(*m_frame), opened);
    QCOMPARE(openChildren(*m_frame, window).size(), 1);
}

void HouseholdInFrameTest::panelLinksOpenTheirWindows_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("window");

    // Label3 appears in both panels but leads to different windows, which is why the panel and the
    // link are given together.
    QTest::newRow("Shopping: Sales Tax") << u"Shop"_s << u"Label3"_s << u"Form1"_s;
    QTest::newRow("Shopping: Debt Indicator") << u"Shop"_s << u"Label16"_s << u"danger"_s;
    QTest::newRow("Home: Auto Costs") << u"home"_s << u"Label1"_s << u"Form5"_s;
    QTest::newRow("Home: Appliance Cost") << u"home"_s << u"Label3"_s << u"Form12"_s;
}

void HouseholdInFrameTest::panelLinksOpenTheirWindows()
{
    QFETCH(QString, panel);
    QFETCH(QString, link);
    QFETCH(QString, window);

    m_frame->openWindow(panel);
    const QList<QWidget *> panels = openChildren(*m_frame, panel);
    QCOMPARE(panels.size(), 1);
    clickLabel(panels.first(), link);
    QWidget *opened = activeWindow(*m_frame);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), window);
}

void HouseholdInFrameTest::helpDialogHasOneInstanceAndOutlivesAutoCosts()
{
    QPointer<QWidget> dialog = openAutoCostsHelp();
    QVERIFY(dialog);
    // The dialog is its own window and not a descendant of the frame, which is what lets it
    // outlive the frame's children.
    QVERIFY(dialog->isWindow());
    QVERIFY(!m_frame->isAncestorOf(dialog));

    // Clicked again: still one dialog, brought to the front.
    clickLabel(openChildren(*m_frame, u"Form5"_s).value(0), u"Label11"_s);
    QCOMPARE(visibleHelpDialogs(), QList<QWidget *>{dialog.data()});

    // The Auto Costs window stays usable while the dialog is open.
    QVERIFY(!QApplication::activeModalWidget());

    // Close All closes only the frame's MDI children, so the top-level help dialog stays visible.
    m_frame->closeAll();
    QTRY_VERIFY(openChildren(*m_frame, u"Form5"_s).isEmpty());
    QVERIFY(dialog && dialog->isVisible());

    m_frame->openWindow(u"Form5"_s);
    QWidget *autoCosts = activeWindow(*m_frame);
    QVERIFY(autoCosts);
    // Command2 closes the Auto Costs window alone, and the dialog is still expected to stay
    // visible.
    QTest::mouseClick(autoCosts->findChild<QPushButton *>(u"Command2"_s), Qt::LeftButton);
    QTRY_VERIFY(openChildren(*m_frame, u"Form5"_s).isEmpty());
    QVERIFY(dialog && dialog->isVisible());

    // Clicking OK deletes the dialog, not just hides it, as the null guarded pointer shows.
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKButton"_s), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
}

void HouseholdInFrameTest::programEndsWhenTheDialogClosesAfterTheFrame()
{
    QPointer<QWidget> dialog = openAutoCostsHelp();
    QVERIFY(dialog);

    // As the program runs: it ends when its last window has closed.
    QApplication::setQuitOnLastWindowClosed(true);
    bool ranOnWithoutTheFrame = false;
    // The zero-delay timer runs only once exec() has started the event loop. It closes the frame,
    // and 200 ms later it records that the loop is still running with only the dialog shown.
    // Closing the dialog then closes the last window and ends exec() with code 0.
    QTimer::singleShot(0, this, [&] {
        m_frame->close();
        // Still running a moment later, with only the dialog on the screen.
        QTimer::singleShot(200, this, [&] {
            ranOnWithoutTheFrame = !m_frame->isVisible() && dialog && dialog->isVisible();
            if (dialog)
                QTest::mouseClick(dialog->findChild<QPushButton *>(u"OKButton"_s), Qt::LeftButton);
        });
    });
    // Exit code 1 marks a run that was stopped by this timer, as opposed to one ended by the last
    // window closing.
    QTimer::singleShot(10000, this, [] { QCoreApplication::exit(1); }); // never hang the test
    const int exitCode = QApplication::exec();

    QVERIFY(ranOnWithoutTheFrame);
    QCOMPARE(exitCode, 0);
    QVERIFY(dialog.isNull() || !dialog->isVisible());
}

QTEST_MAIN(HouseholdInFrameTest)
#include "tst_householdinframe.moc"
