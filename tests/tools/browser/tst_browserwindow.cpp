// The browser window, opened as "Online" opens it: through the launcher, from the
// browser module beside the program. The test does not link the web engine; it reads
// the page view through its properties and signals, as the program knows it only as a
// widget. Pages come from files and from a loopback server started here.
#include "loopbackserver.h"
#include "shell/browserlauncher.h"
#include "suite/twips.h"
#include "support/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace
{

// Milliseconds; used for every wait on a page, a caption or a request count.
constexpr int pageTimeout = 20000; // the first page starts the web engine

// The parts of one browser window, found by name.
struct Browser {
    // All members stay null when open() found no window, so each test checks window first.
    QWidget *window = nullptr;
    QComboBox *address = nullptr;
    QWidget *view = nullptr;
    QTimer *timer = nullptr;

    // Empty until a page has been loaded.
    QUrl url() const { return view->property("url").toUrl(); }
    // The address box's entries from top to bottom, which the tests expect newest first.
    QStringList list() const
    {
        QStringList entries;
        for (int i = 0; i < address->count(); ++i)
            entries << address->itemText(i);
        return entries;
    }
    // The object name is also the toolbar key, such as Back or Home.
    QAction *button(const QString &key) const { return window->findChild<QAction *>(key); }
    // Types where a keyboard's keys arrive: at the focus widget after a click into the
    // box, which is the box itself, not its line edit.
    void type(const QString &text, Qt::Key key = Qt::Key_Return) const
    {
        // Cleared first so the typed text replaces the shown address instead of being added to it.
        address->clearEditText();
        QTest::mouseClick(address->lineEdit(), Qt::LeftButton);
        QWidget *focus = QApplication::focusWidget();
        // If this check fails, only type() returns. The test is already marked failed, and its
        // later waits time out.
        QVERIFY(focus == address || focus == address->lineEdit());
        QTest::keyClicks(focus, text);
        QTest::keyClick(focus, key);
    }
    // Types the address, Enter, and waits for the page's caption.
    bool visit(const QString &text, const QString &caption) const
    {
        type(text);
        // Returns false instead of failing, so that the caller's QVERIFY reports the failure at
        // the test's own line.
        return QTest::qWaitFor([&] { return window->windowTitle() == caption; }, pageTimeout);
    }
};

} // namespace

class BrowserWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_files;
    LoopbackServer m_server;
    std::unique_ptr<QMdiArea> m_workspace;
    // The launcher looks for the browser module in the program's directory, given by a build-time
    // macro.
    BrowserLauncher m_launcher{QStringLiteral(QUORVI_PROGRAM_DIR)};

    QString fileUrl(const QString &name) const
    {
        return QUrl::fromLocalFile(m_files.filePath(name)).toString();
    }
    QString serverUrl(const QString &path) const { return m_server.url(path).toString(); }

    // Every page gets the same body and only the head differs, so passing an empty head writes a
    // page without a title element.
    void writePage(const QString &name, const QByteArray &head)
    {
        QFile file(m_files.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE html><html><head>" + head +
                   "</head><body><p id=\"here\">text</p></body></html>");
    }

    // These are the three addresses the browser reads when it opens; the defaults write empty Home
    // and Search values.
    static void setPages(const QString &starting, const QString &home = {}, const QString &search = {})
    {
        // Uses the same names that cleanup() clears, inside the temporary directory set in
        // initTestCase().
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, u"Quorvi"_s, u"Quorvi"_s);
        store.beginGroup(u"Browser"_s);
        store.setValue(u"StartingAddress"_s, starting);
        store.setValue(u"Home"_s, home);
        store.setValue(u"Search"_s, search);
    }

    Browser open()
    {
        // A failure text is logged and an all-null Browser is returned, so the caller's
        // QVERIFY(browser.window) fails.
        const std::optional<QString> failure = m_launcher.open(m_workspace.get());
        if (failure)
            qWarning() << *failure;
        Browser browser;
        if (failure || m_workspace->subWindowList().isEmpty())
            return browser;
        // Subwindows are listed in creation order, so the new one is last. Its widget, not the
        // QMdiSubWindow frame, is the browser window.
        browser.window = m_workspace->subWindowList().last()->widget();
        browser.address = browser.window->findChild<QComboBox *>(u"cboAddress"_s);
        browser.view = browser.window->findChild<QWidget *>(u"brwWebBrowser"_s);
        browser.timer = browser.window->findChild<QTimer *>(u"timTimer"_s);
        return browser;
    }

    // A window on page A, its caption settled.
    Browser openOnPageA()
    {
        setPages(serverUrl(u"/a"_s));
        Browser browser = open();
        // Only warns, so that the test's own checks report what went wrong.
        if (browser.window &&
            !QTest::qWaitFor([&] { return browser.window->windowTitle() == u"Page A"_s; }, pageTimeout))
            qWarning() << "page A did not load";
        return browser;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // Settings live in a temporary directory, so the tests neither read nor change the user's
        // own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QVERIFY(m_files.isValid());
        writePage(u"a.htm"_s, "<title>Page A</title>");
        writePage(u"b.htm"_s, "<title>Page B</title>");
        writePage(u"untitled.htm"_s, QByteArray());
        QVERIFY(m_server.listen());
        m_server.addPage(u"/a"_s, u"Page A"_s);
        m_server.addPage(u"/b"_s, u"Page B"_s);
        m_server.addPage(u"/home"_s, u"Home Page"_s);
        m_server.addPage(u"/search"_s, u"Search Page"_s);
        // Without the browser module every open() would fail, so a failure here stops the whole
        // run.
        QVERIFY(m_launcher.available());
    }

    void init()
    {
        // Each test gets a fresh workspace that is shown and active; the launcher adds its window
        // to it as a subwindow.
        m_workspace = std::make_unique<QMdiArea>();
        m_workspace->resize(800, 600);
        m_workspace->show();
        m_workspace->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_workspace.get()));
    }

    void cleanup()
    {
        QPointer<QMdiArea> workspace = m_workspace.get();
        m_workspace->closeAllSubWindows();
        QTRY_VERIFY(m_workspace->subWindowList().isEmpty());
        m_workspace.reset();
        // After this the next test starts from default settings unless it calls setPages().
        QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Quorvi"_s, u"Quorvi"_s).clear();
        // Answers any request still held, so neither that request nor the hold carries over into
        // the next test. Then the request counts start anew.
        m_server.release();
        m_server.forgetRequests();
        // Every window, message boxes included, must be gone before the next test starts.
        QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    // Settings are empty here, so the browser falls back on the home page that ships beside the
    // program.
    void shippedHomePageByDefault()
    {
        const Browser browser = open();
        QVERIFY(browser.window);
        QCOMPARE(browser.window->objectName(), u"frmBrowser"_s);
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), u"Quorvi HomePage"_s, pageTimeout);
        const QString shipped = browserpages::shippedHomePage(QStringLiteral(QUORVI_PROGRAM_DIR));
        QCOMPARE(browser.url().toString(), shipped);
        // the starting text and the address reached are the same: listed once
        QCOMPARE(browser.list(), QStringList{shipped});
        QCOMPARE(browser.address->currentText(), shipped);
        // The timer stops once loading is over; its interval is a fixed 5 ms.
        QTRY_VERIFY(!browser.timer->isActive());
        QCOMPARE(browser.timer->interval(), 5);
        auto *child = qobject_cast<QMdiSubWindow *>(browser.window->parentWidget());
        QVERIFY(child && child->isMaximized());
        QCOMPARE(child->windowTitle(), u"Quorvi HomePage"_s);
    }

    void toolbarAndLayout()
    {
        // An empty starting address keeps the view from loading, so only the layout is measured.
        setPages(QString());
        const Browser browser = open();
        QVERIFY(browser.window);
        auto *toolbar = browser.window->findChild<QToolBar *>(u"tbToolBar"_s);
        QVERIFY(toolbar);
        QStringList keys;
        const QList<QAction *> buttons = toolbar->actions();
        for (QAction *button : buttons) {
            keys << button->objectName();
            QCOMPARE(button->toolTip(), button->objectName());
            QCOMPARE(button->icon().pixmap(24, 24).size(), QSize(24, 24));
        }
        QCOMPARE(keys,
                 (QStringList{u"Back"_s, u"Forward"_s, u"Stop"_s, u"Refresh"_s, u"Home"_s, u"Search"_s}));
        QCOMPARE(toolbar->iconSize(), QSize(24, 24));

        auto *label = browser.window->findChild<QLabel *>(u"lblAddress"_s);
        QCOMPARE(label->text(), u"&Address:"_s);
        QCOMPARE(label->buddy(), browser.address);
        QVERIFY(browser.address->isEditable());

        // docked at the top: toolbar, then the address panel, then the page with its margins
        auto *panel = browser.window->findChild<QWidget *>(u"picAddress"_s);
        // All sizes are in twips. The toolbar is 540 high and the address panel 675, so the page
        // starts at 540 + 675 = 1215. It keeps 50 on the left and right and 100 at the bottom.
        const auto checkLayout = [&] {
            const QSize inner = browser.window->size();
            QCOMPARE(toolbar->geometry(), QRect(0, 0, inner.width(), twips(540)));
            QCOMPARE(panel->geometry(), QRect(0, twips(540), inner.width(), twips(675)));
            QCOMPARE(label->pos(), QPoint(twips(45), twips(60)));
            QCOMPARE(browser.address->geometry().topLeft(),
                     QPoint(twips(50), label->geometry().bottom() + 2));
            QCOMPARE(browser.address->width(), inner.width() - twips(100));
            QCOMPARE(browser.view->geometry(), QRect(twips(50), twips(1215), inner.width() - twips(100),
                                                     inner.height() - twips(1215) - twips(100)));
        };
        checkLayout();
        auto *child = qobject_cast<QMdiSubWindow *>(browser.window->parentWidget());
        child->showNormal();
        // The normal size is the form's own size, 6540 by 5130 twips.
        QCOMPARE(browser.window->size(), QSize(twips(6540), twips(5130)));
        checkLayout();
        child->resize(500, 400);
        checkLayout();

        // too small for the page: the sizes that would be negative are left alone
        const QSize pageBefore = browser.view->size();
        child->resize(4, 4);
        QVERIFY(browser.view->width() >= 0 && browser.view->height() >= 0);
        QCOMPARE(browser.view->size(), pageBefore);
        // Minimising and then restoring must bring back a layout that is correct for the new size.
        child->showMinimized();
        child->showNormal();
        child->resize(500, 400);
        checkLayout();
    }

    void emptyStartingAddressOpensNothing()
    {
        setPages(QString());
        const Browser browser = open();
        QVERIFY(browser.window);
        QVERIFY(browser.window->isVisible());
        QVERIFY(browser.url().isEmpty());
        QVERIFY(browser.list().isEmpty());
        QVERIFY(browser.address->currentText().isEmpty());
        QVERIFY(browser.window->windowTitle().isEmpty());
        QVERIFY(!browser.timer->isActive());
    }

    // Each visit moves the address it reached to the top and drops the older copy rather than
    // listing it twice.
    void historyListNewestFirst()
    {
        const Browser browser = openOnPageA();
        QVERIFY(browser.window);
        const QString a = serverUrl(u"/a"_s);
        const QString b = serverUrl(u"/b"_s);
        QCOMPARE(browser.list(), QStringList{a});

        QVERIFY(browser.visit(b, u"Page B"_s));
        QCOMPARE(browser.list(), (QStringList{b, a}));

        QVERIFY(browser.visit(a, u"Page A"_s));
        QCOMPARE(browser.list(), (QStringList{a, b}));
        QCOMPARE(browser.address->currentIndex(), 0);
        QCOMPARE(browser.address->currentText(), a);
        QTRY_VERIFY(!browser.timer->isActive());

        // the user picks B, the second entry, with the arrow key: B is loaded once more
        // and comes first again
        QSignalSpy started(browser.view, SIGNAL(loadStarted()));
        browser.address->lineEdit()->setFocus();
        QTest::keyClick(browser.address->lineEdit(), Qt::Key_Down);
        QCOMPARE(browser.address->currentText(), b);
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), u"Page B"_s, pageTimeout);
        QTRY_VERIFY(!browser.timer->isActive());
        QCOMPARE(browser.list(), (QStringList{b, a}));

        // rewriting the list started no navigation of its own: A typed again is the next
        // and last load
        QVERIFY(browser.visit(a, u"Page A"_s));
        // Two requests for /b: one from typing it and one from picking it in the list.
        QCOMPARE(m_server.requestCount(u"/b"_s), 2);
        QCOMPARE(started.size(), 2);
        QCOMPARE(browser.list(), (QStringList{a, b}));
    }

    void typedAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("reached"); // the address at the top of the list
        QTest::addColumn<QString>("caption");
        const QString b = m_files.filePath(u"b.htm"_s);
        // A bare file path comes back in the list as its file URL.
        QTest::newRow("file path, Return") << b << int(Qt::Key_Return) << fileUrl(u"b.htm"_s) << u"Page B"_s;
        QTest::newRow("file URL, keypad Enter")
            << fileUrl(u"b.htm"_s) << int(Qt::Key_Enter) << fileUrl(u"b.htm"_s) << u"Page B"_s;
        QTest::newRow("page without a title: its file name")
            << fileUrl(u"untitled.htm"_s) << int(Qt::Key_Return) << fileUrl(u"untitled.htm"_s)
            << u"untitled.htm"_s;
        QTest::newRow("same page, another place on it")
            << fileUrl(u"a.htm"_s) + u"#here"_s << int(Qt::Key_Return) << fileUrl(u"a.htm"_s) + u"#here"_s
            << u"Page A"_s;
        // Blank input leaves a.htm at the top and the title unchanged.
        QTest::newRow("blank: nothing happens")
            << u"   "_s << int(Qt::Key_Return) << fileUrl(u"a.htm"_s) << u"Page A"_s;
    }

    void typedAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, reached);
        QFETCH(QString, caption);
        setPages(fileUrl(u"a.htm"_s));
        const Browser browser = open();
        QVERIFY(browser.window);
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), u"Page A"_s, pageTimeout);

        browser.type(typed, Qt::Key(key));
        QTRY_COMPARE_WITH_TIMEOUT(browser.list().value(0), reached, pageTimeout);
        QCOMPARE(browser.url().toString(), reached);
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), caption, pageTimeout);
        QTRY_VERIFY(!browser.timer->isActive());
        // No row may raise a message box, the blank row included.
        QVERIFY(!openMessageBox());
    }

    void backAndForward()
    {
        const Browser browser = openOnPageA();
        QVERIFY(browser.window);
        // nothing to go back or forward to: skipped without a message
        browser.button(u"Back"_s)->trigger();
        browser.button(u"Forward"_s)->trigger();
        QTRY_VERIFY(!browser.timer->isActive());
        QCOMPARE(browser.window->windowTitle(), u"Page A"_s);
        QCOMPARE(browser.url(), m_server.url(u"/a"_s));
        QVERIFY(!openMessageBox());

        QVERIFY(browser.visit(serverUrl(u"/b"_s), u"Page B"_s));
        browser.button(u"Back"_s)->trigger();
        // Going back puts A's address at the top of the list, just as typing it would.
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(), m_server.url(u"/a"_s), pageTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), u"Page A"_s, pageTimeout);
        QCOMPARE(browser.list().value(0), serverUrl(u"/a"_s));
        browser.button(u"Forward"_s)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(browser.url(), m_server.url(u"/b"_s), pageTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), u"Page B"_s, pageTimeout);
        // Going forward lists B first again, with A once below it.
        QCOMPARE(browser.list(), (QStringList{serverUrl(u"/b"_s), serverUrl(u"/a"_s)}));
    }

    void workingWhileLoadingUntilStopped()
    {
        // Held: the load of /slow stays running until the server releases it.
        m_server.addPage(u"/slow"_s, u"Slow Page"_s, true);
        const Browser browser = openOnPageA();
        QVERIFY(browser.window);

        browser.type(serverUrl(u"/slow"_s));
        QTRY_COMPARE(browser.window->windowTitle(), u"Working..."_s);
        // The timer runs for as long as a load is in progress.
        QVERIFY(browser.timer->isActive());
        // Stop is pressed only once the server has the request, so it is the running load that
        // gets cancelled.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/slow"_s), 1, pageTimeout);
        browser.button(u"Stop"_s)->trigger();
        // Stop ends the load at once and brings back the caption of the page still shown.
        QVERIFY(!browser.timer->isActive());
        QCOMPARE(browser.window->windowTitle(), u"Page A"_s);

        // loading again shows "Working..." until the page comes
        browser.button(u"Refresh"_s)->trigger();
        // Refresh starts the timer at once, before any page has arrived.
        QVERIFY(browser.timer->isActive());
        browser.type(serverUrl(u"/slow"_s));
        QTRY_COMPARE(browser.window->windowTitle(), u"Working..."_s);
        // This is the second request for /slow, since the first was stopped.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(u"/slow"_s), 2, pageTimeout);
        // Answers the waiting request. Forgetting the counts afterwards does not affect the page
        // already on its way.
        m_server.release();
        m_server.forgetRequests();
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), u"Slow Page"_s, pageTimeout);
        QTRY_VERIFY(!browser.timer->isActive());
    }

    void homeAndSearch_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("caption");
        const QString home = serverUrl(u"/home"_s);
        const QString search = serverUrl(u"/search"_s);
        const QString a = serverUrl(u"/a"_s);
        QTest::newRow("Home: the home page") << u"Home"_s << home << search << home << u"Home Page"_s;
        QTest::newRow("Search: the search page")
            << u"Search"_s << home << search << search << u"Search Page"_s;
        // An empty Home or Search setting leaves the window on A, with A's address still first.
        QTest::newRow("Home set empty: stays") << u"Home"_s << QString() << search << a << u"Page A"_s;
        QTest::newRow("Search set empty: stays") << u"Search"_s << home << QString() << a << u"Page A"_s;
    }

    void homeAndSearch()
    {
        QFETCH(QString, key);
        QFETCH(QString, home);
        QFETCH(QString, search);
        QFETCH(QString, reached);
        QFETCH(QString, caption);
        setPages(serverUrl(u"/a"_s), home, search);
        const Browser browser = open();
        QVERIFY(browser.window);
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), u"Page A"_s, pageTimeout);

        browser.button(key)->trigger();
        // The timer starts at the button press in every row, even when the button has no page to
        // go to.
        QVERIFY(browser.timer->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(browser.window->windowTitle(), caption, pageTimeout);
        QCOMPARE(browser.list().value(0), reached);
        QTRY_VERIFY(!browser.timer->isActive());
    }
};

QTEST_MAIN(BrowserWindowTest)
#include "tst_browserwindow.moc"
