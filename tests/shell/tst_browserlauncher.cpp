// "Online": the pages a new browser window starts from, the browser module found (or
// not) beside the program, and a new window for every choice of the menu entry.
#include "shell/browserlauncher.h"
#include "shell/mainframe.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The directory of the built program, where the launcher looks for the browser module and where
// the shipped home page is expected.
const QString programDir = QStringLiteral(QUORVI_PROGRAM_DIR);
constexpr int pageTimeout = 20000; // the first page starts the web engine

// Collects the widgets of the workspace's child windows that are named frmBrowser; other child
// windows, and child windows without a widget, are skipped.
QList<QWidget *> browserWindows(const QMdiArea *workspace)
{
    QList<QWidget *> windows;
    const QList<QMdiSubWindow *> children = workspace->subWindowList();
    for (QMdiSubWindow *child : children) {
        if (child->widget() && child->widget()->objectName() == u"frmBrowser"_s)
            windows << child->widget();
    }
    return windows;
}

} // namespace

class BrowserLauncherTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_files;

    // The per-user native settings of organisation and application Quorvi. Once initTestCase has
    // pointed the user scope at the temporary folder, reads and writes land there and not in the
    // real user's settings.
    static QSettings userStore()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Quorvi"_s, u"Quorvi"_s);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // This must happen before any user-scope QSettings is made, so that the tests and every
        // frame they build use the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        // A local page titled Page A, so the windows load something without the network. Its title
        // is what their window titles are later compared with.
        QFile page(m_files.filePath(u"a.htm"_s));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<!DOCTYPE html><html><head><title>Page A</title></head><body>A</body></html>");
    }

    // Runs after each test. It empties the stored settings so the next test starts from the
    // defaults, and it deletes every top-level window so no frame or browser window carries over.
    // QTRY_VERIFY keeps processing events until the list is empty or the timeout passes.
    void cleanup()
    {
        userStore().clear();
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            delete window;
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Each row gives the program directory, key=value lines stored under Browser, and the three
    // addresses browserpages::read should return.
    void pagesFromSettings_data()
    {
        QTest::addColumn<QString>("applicationDir");
        QTest::addColumn<QStringList>("stored"); // key=value lines in group "Browser"
        QTest::addColumn<QString>("starting");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("search");
        const QString shipped = u"file:///opt/quorvi/online/online.htm"_s;
        const QString webSearch = u"https://duckduckgo.com/"_s;
        QTest::newRow("nothing stored: the page beside the program, a web search")
            << u"/opt/quorvi"_s << QStringList() << shipped << shipped << webSearch;
        // The blank stays as it is in the expected URL, not percent-encoded.
        QTest::newRow("program in a folder with a blank in its name")
            << u"/opt/my calculators"_s << QStringList() << u"file:///opt/my calculators/online/online.htm"_s
            << u"file:///opt/my calculators/online/online.htm"_s << webSearch;
        QTest::newRow("all three stored")
            << u"/opt/quorvi"_s
            << QStringList{u"StartingAddress=example.org/online.htm"_s, u"Home=http://127.0.0.1:8080/"_s,
                           u"Search=/srv/search.htm"_s}
            << u"example.org/online.htm"_s << u"http://127.0.0.1:8080/"_s << u"/srv/search.htm"_s;
        // A starting address stored empty is taken as given and not replaced by the default, while
        // home and search still fall back.
        QTest::newRow("starting address stored empty: opens nothing")
            << u"/opt/quorvi"_s << QStringList{u"StartingAddress="_s} << QString() << shipped << webSearch;
    }

    void pagesFromSettings()
    {
        QFETCH(QString, applicationDir);
        QFETCH(QStringList, stored);
        QFETCH(QString, starting);
        QFETCH(QString, home);
        QFETCH(QString, search);
        QSettings store = userStore();
        // section(u'=', 1) keeps everything after the first '=', so a value may itself contain
        // '='. Each key is stored under Browser/.
        for (const QString &line : std::as_const(stored))
            store.setValue(u"Browser/"_s + line.section(u'=', 0, 0), line.section(u'=', 1));
        const BrowserPages pages = browserpages::read(store, applicationDir);
        QCOMPARE(pages.startingAddress, starting);
        QCOMPARE(pages.home, home);
        QCOMPARE(pages.search, search);
    }

    void missingModuleIsReported()
    {
        QTemporaryDir emptyProgramDir;
        // A fresh empty folder holds no browser module, so the launcher reports itself
        // unavailable. open then returns a message and adds no window.
        BrowserLauncher launcher(emptyProgramDir.path());
        QVERIFY(!launcher.available());
        QMdiArea workspace;
        const std::optional<QString> failure = launcher.open(&workspace);
        QVERIFY(failure);
        QVERIFY2(failure->startsWith(u"The web browser cannot be started: "_s), qPrintable(*failure));
        QVERIFY(workspace.subWindowList().isEmpty());

        // the frame greys its entry out
        FrameSetup setup{RegionalSettings::fromLocale(QLocale::c()),
                         QLocale::c(),
                         {},
                         emptyProgramDir.path(),
                         ClickSound::Output::None};
        MainFrame frame(std::move(setup));
        // A frame built with the same empty program directory disables its mnuViewWebBrowser
        // entry.
        QVERIFY(!frame.findChild<QAction *>(u"mnuViewWebBrowser"_s)->isEnabled());
    }

    void eachOnlineOpensAnotherWindow()
    {
        const QString pageA = QUrl::fromLocalFile(m_files.filePath(u"a.htm"_s)).toString();
        // The starting address points at the local page, so both windows are expected to show Page
        // A.
        userStore().setValue(u"Browser/StartingAddress"_s, pageA);
        FrameSetup setup{RegionalSettings::fromLocale(QLocale::c()),
                         QLocale::c(),
                         {},
                         programDir,
                         ClickSound::Output::None};
        MainFrame frame(std::move(setup));
        frame.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QAction *online = frame.findChild<QAction *>(u"mnuViewWebBrowser"_s);
        QVERIFY(online->isEnabled());

        // Two triggers must give two distinct windows; the second must not bring the first one
        // back to the front.
        online->trigger();
        online->trigger();
        const QList<QWidget *> windows = browserWindows(frame.workspace());
        QCOMPARE(windows.size(), 2);
        QVERIFY(windows[0] != windows[1]);
        // Each window's title follows its page's title once the page has loaded. The long timeout
        // covers the start of the web engine.
        for (QWidget *window : windows)
            QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), u"Page A"_s, pageTimeout);
        // maximised in the frame; the workspace keeps the window in front maximised
        const auto child = [](QWidget *window) {
            return qobject_cast<QMdiSubWindow *>(window->parentWidget());
        };
        // The window opened last is the active one and is maximised; activating the first one
        // maximises that one as well.
        QCOMPARE(frame.workspace()->activeSubWindow(), child(windows[1]));
        QVERIFY(child(windows[1])->isMaximized());
        frame.workspace()->setActiveSubWindow(child(windows[0]));
        QVERIFY(child(windows[0])->isMaximized());

        // each has its own address list
        QComboBox *first = windows[0]->findChild<QComboBox *>(u"cboAddress"_s);
        QComboBox *second = windows[1]->findChild<QComboBox *>(u"cboAddress"_s);
        const QString shipped = browserpages::shippedHomePage(programDir);
        // Going to the shipped page in the second window adds that page to the second window's
        // list only, which then has 2 entries. The first window's list still holds just its
        // starting address.
        second->setEditText(shipped);
        QTest::keyClick(second->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(windows[1]->windowTitle(), u"Quorvi HomePage"_s, pageTimeout);
        QCOMPARE(second->count(), 2);
        QCOMPARE(first->count(), 1);
        QCOMPARE(first->itemText(0), pageA);

        // they are child windows: Close All closes them
        frame.closeAll();
        QTRY_VERIFY(browserWindows(frame.workspace()).isEmpty());
    }
};

QTEST_MAIN(BrowserLauncherTest)
#include "tst_browserlauncher.moc"
