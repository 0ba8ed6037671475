/*
 * Tests the MDI main frame against a small catalog of minimal windows built by makeWindow, plus
 * two tests that use the suite's real catalog. Each test builds a frame with makeFrame from
 * testCatalog, drives it through menu actions or openWindow, and checks the menu bar, status bar,
 * child placement by window kind, open-once behaviour, Close All, the Window menu, arrangements,
 * saved placement and the currency program. The creation counters and the two temporary
 * directories are the only state the tests share. init zeroes the counters, and cleanup deletes
 * every remaining top-level window and the Exchange file. initTestCase points user-scope native
 * QSettings at a temporary directory before any frame exists, so placement tests never touch the
 * real store.
 */
#include "core/numbers/numberrules.h"
#include "shell/framestatusbar.h"
#include "shell/mainframe.h"
#include "suite/twips.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// One locale serves both the regional settings and the frame's locale, so expected texts such as
// "8/4/01" or menu captions do not depend on the machine's own locale.
const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// A stand-in window: records how often its kind was created.
QWidget *makeWindow(const QString &title, QSize fixedSize, int *created)
{
    // The counter rises on every factory call, before the window exists. Tests compare these
    // counts to prove that reopening an open window creates nothing.
    ++*created;
    auto *window = new QWidget;
    window->setWindowTitle(title);
    // A default QSize is invalid, so entries passing QSize() (Pad, frmHelp and the arrangement
    // windows) get a resizable 120x90 window; the others are fixed at the given size.
    if (fixedSize.isValid())
        window->setFixedSize(fixedSize);
    else
        window->resize(120, 90);
    // The line edit is parented to the window, so it gives the window a focus target. It also lets
    // tests type a value and check that the same instance survives reopening, and lets the Tab
    // test go round.
    new QLineEdit(window);
    return window;
}

} // namespace

// Slots run in the order declared; init and cleanup wrap every slot and every data row.
class MainFrameTest : public QObject
{
    Q_OBJECT

private:
    // QSettings' user scope is redirected here in initTestCase; placementWrittenOnClosing expects
    // Quorvi/Quorvi.conf inside it.
    QTemporaryDir m_settingsDir;
    // Passed to the frame as its program directory: currencyProgram writes Exchange here, and no
    // browser module is ever placed here, so Online stays disabled.
    QTemporaryDir m_programDir;
    // Shop and frmBar count here, so after the load step shows the root panel and Shop is opened
    // the count is 2.
    int m_panelsCreated = 0;
    // Every other kind counts here: Amour, frmEvalTest, Pad and frmHelp.
    int m_calculatorsCreated = 0;

    // Entries are name, kind, left in twips, optional top in twips, and factory; the tests check
    // child x and y against these twips. Passing false drops frmBar, so the frame has no root
    // panel to show at load or to re-create after Close All.
    QList<WindowEntry> testCatalog(bool withRootPanel = true)
    {
        // Kinds differ per entry so childWindowsByKind can check the title-bar buttons and
        // placement of a calculator, a tool window, a panel and a top-level window.
        QList<WindowEntry> catalog = {
            {QStringLiteral("Amour"), WindowKind::Calculator, 1570, std::nullopt,
             [this](const WindowContext &) {
                 // Each factory captures this to reach the counters; the context argument is
                 // ignored.
                 return makeWindow(QStringLiteral("Home Loan"), QSize(300, 200), &m_calculatorsCreated);
             }},
            {QStringLiteral("frmEvalTest"), WindowKind::ToolWindow, 2000, 500,
             [this](const WindowContext &) {
                 return makeWindow(QStringLiteral("Equations"), QSize(250, 150), &m_calculatorsCreated);
             }},
            {QStringLiteral("Shop"), WindowKind::Panel, 0, 0,
             [this](const WindowContext &) {
                 return makeWindow(QStringLiteral("Shopping"), QSize(105, 581), &m_panelsCreated);
             }},
            {QStringLiteral("Pad"), WindowKind::TopLevel, 0, std::nullopt,
             [this](const WindowContext &) {
                 return makeWindow(QStringLiteral("NumberPad"), QSize(), &m_calculatorsCreated);
             }},
            {QStringLiteral("frmHelp"), WindowKind::TopLevel, 0, std::nullopt,
             [this](const WindowContext &) {
                 return makeWindow(QStringLiteral("Help"), QSize(), &m_calculatorsCreated);
             }},
        };
        if (withRootPanel) {
            // frmBar is the root panel: the load step shows it, and Close All creates it anew.
            catalog.append({QStringLiteral("frmBar"), WindowKind::Panel, 0, 0, [this](const WindowContext &) {
                                return makeWindow(QStringLiteral("ButtonBar"), QSize(105, 581),
                                                  &m_panelsCreated);
                            }});
        }
        return catalog;
    }

    // Click sound output is None, so tests play nothing; every call builds a fresh catalog and
    // therefore fresh factories.
    std::unique_ptr<MainFrame> makeFrame(bool withRootPanel = true)
    {
        FrameSetup setup{RegionalSettings::fromLocale(unitedStates), unitedStates, testCatalog(withRootPanel),
                         m_programDir.path(), ClickSound::Output::None};
        return std::make_unique<MainFrame>(std::move(setup));
    }

    static QMdiSubWindow *subWindowOf(QWidget *window)
    {
        // QMdiArea wraps each added widget in a QMdiSubWindow that becomes its parent. A top-level
        // window such as Pad has no such parent and yields null, as does a null window.
        return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
    }

    static QStringList openChildren(MainFrame &frame)
    {
        // Only visible subwindows count, in subWindowList's default creation order, named by the
        // widget inside.
        QStringList names;
        const QList<QMdiSubWindow *> children = frame.workspace()->subWindowList();
        for (QMdiSubWindow *child : children) {
            if (child->isVisible())
                names << child->widget()->objectName();
        }
        return names;
    }

    static QSettings placementStore()
    {
        // Same organisation and application names as the frame's store; with the path from
        // initTestCase this resolves inside m_settingsDir.
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvi"),
                         QStringLiteral("Quorvi"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // This must run before any QSettings of this format and scope is created, or the frame
        // would read and write the user's real store.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void init()
    {
        // Runs before every row of data-driven tests too, so each count starts from zero.
        m_panelsCreated = 0;
        m_calculatorsCreated = 0;
    }

    void cleanup()
    {
        // Removing Exchange keeps the "missing" row of currencyProgram valid whatever row ran
        // before it.
        QFile::remove(m_programDir.filePath(QStringLiteral("Exchange")));
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        // The frames held by unique_ptr are already destroyed here; what remains are top-level
        // windows such as Pad, frmHelp or message boxes.
        for (QWidget *window : windows)
            delete window;
        // QTRY gives the event loop time to finish deleteLater calls made by the frame.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void menuBarEntriesInOrder()
    {
        // menu objectName, caption, then its entries as objectName=caption
        const QList<QStringList> expected = {
            {u"mnuFile"_s, u"File"_s, u"mnuViewStatusBar=Status Bar"_s, u"mnuPad=NumberPad"_s,
             u"mnuFileSep=-"_s, u"mnuFileExit=E&xit"_s},
            {u"mnuTwo"_s, QString()},
            {u"mnuThree"_s, QString()},
            {u"mnuView"_s, u"Home"_s, u"mnuAmour=Home Loan"_s, u"mnuLotus=Sales Tax"_s,
             u"mnuAuto=Auto Costs"_s, u"mnuDebt=Debt Indicator"_s, u"mnuAppl=Appliance Cost"_s},
            {u"mnuGeom"_s, u"Geometry"_s, u"mnuArea=Area"_s, u"mnuPerim=Perimeter"_s,
             u"mnuCircum=Circumference"_s},
            {u"mnuA1Trig"_s, u"Trigonometry"_s, u"mnuTrig=Right Triangle"_s},
            {u"mnuWeights"_s, u"Mass"_s, u"mnuVbyW=Volume by Weight"_s},
            {u"mnuconv"_s, u"Conversions"_s, u"mnuMetEng=Metric to English"_s,
             u"mnuCubic=Cubic Measurement"_s, u"mnuFract=Fraction to Decimal"_s, u"mnuPelinor=Liquids"_s,
             u"mnuBinary=Binary"_s, u"mnuCurrent=Currency"_s},
            {u"mnuOne"_s, u"Misc"_s, u"mnuEquat=Equations"_s, u"mnuPrime=Prime Numbers"_s},
            {u"mnuDudd"_s, QString()},
            {u"mnuWindow"_s, u"Window"_s, u"mnuWindowCascade=&Cascade"_s,
             u"mnuWindowTileHorizontal=Tile &Horizontal"_s, u"mnuWindowTileVertical=Tile &Vertical"_s,
             u"mnuAll=Close All"_s, u"mnuWindowArrangeIcons=&Arrange Icons"_s},
            {u"mnuFour"_s, QString()},
            {u"mnuHelp"_s, u"Help"_s, u"mnuHelpMe=Help"_s, u"mnuViewWebBrowser=Online"_s,
             u"mnuHelpAbout=&About "_s},
        };

        // Each top-level action with a menu yields objectName, title, then objectName=text for
        // every entry, so order, names and captions are compared in one QCOMPARE.
        auto frame = makeFrame();
        QList<QStringList> actual;
        const QList<QAction *> topLevel = frame->menuBar()->actions();
        for (QAction *top : topLevel) {
            QMenu *menu = top->menu();
            // Blank entries are bare actions, so they give only two fields, with an empty caption.
            if (!menu) { // a blank entry
                actual << QStringList{top->objectName(), top->text()};
                continue;
            }
            QStringList row = {menu->objectName(), menu->title()};
            const QList<QAction *> entries = menu->actions();
            for (QAction *entry : entries) {
                // No entry may carry a keyboard shortcut; the failing entry's name is printed.
                QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->objectName()));
                // Separators are written as "-" so rows never depend on a separator's text.
                row << entry->objectName() + u'=' + (entry->isSeparator() ? u"-"_s : entry->text());
            }
            actual << row;
        }
        QCOMPARE(actual, expected);
        // Checked apart from the row because "-" could also be an ordinary action's caption.
        QVERIFY(frame->findChild<QAction *>(u"mnuFileSep"_s)->isSeparator());
    }

    void blankEntriesDoNothing()
    {
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // Counts visible top-level widgets; 1 at the end means only the frame itself, with no
        // popup and no message box.
        const auto visibleWindows = [] {
            int count = 0;
            const QList<QWidget *> windows = QApplication::topLevelWidgets();
            for (const QWidget *window : windows)
                count += window->isVisible() ? 1 : 0;
            return count;
        };
        const QStringList before = openChildren(*frame);
        for (const QString &name : {u"mnuTwo"_s, u"mnuThree"_s, u"mnuDudd"_s, u"mnuFour"_s}) {
            QAction *blank = frame->findChild<QAction *>(name);
            QVERIFY(blank);
            QVERIFY(!blank->menu());
            QVERIFY(blank->text().isEmpty());
            // Disabled, so QAction::trigger below does nothing and keyboard navigation skips it.
            QVERIFY(!blank->isEnabled()); // the keyboard passes it by
            blank->trigger();
            const QRect gap = frame->menuBar()->actionGeometry(blank);
            // The entry still takes space in the bar, shown as a gap narrower than 30 pixels.
            QVERIFY(gap.width() > 0 && gap.width() < 30); // a narrow empty gap
            QTest::mouseClick(frame->menuBar(), Qt::LeftButton, {}, gap.center());
            // Clicking the gap must open no menu popup.
            QVERIFY(!QApplication::activePopupWidget());
        }
        QCOMPARE(openChildren(*frame), before);
        QCOMPARE(visibleWindows(), 1); // no popup, no message
    }

    void entriesOfWindowsNotBuiltAreDisabled_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Home Loan, in the catalog") << u"mnuAmour"_s << true;
        QTest::newRow("Equations, in the catalog") << u"mnuEquat"_s << true;
        QTest::newRow("NumberPad, in the catalog") << u"mnuPad"_s << true;
        // Sales Tax has no entry in testCatalog, so its menu entry is disabled.
        QTest::newRow("Sales Tax, not in the catalog") << u"mnuLotus"_s << false;
        // m_programDir never holds a browser module, so Online is disabled.
        QTest::newRow("Online, no browser module beside the program") << u"mnuViewWebBrowser"_s << false;
        QTest::newRow("About, always") << u"mnuHelpAbout"_s << true;
        QTest::newRow("Currency, always") << u"mnuCurrent"_s << true;
        QTest::newRow("Close All, always") << u"mnuAll"_s << true;
    }

    void entriesOfWindowsNotBuiltAreDisabled()
    {
        QFETCH(QString, entry);
        QFETCH(bool, enabled);
        auto frame = makeFrame();
        QAction *action = frame->findChild<QAction *>(entry);
        QVERIFY(action);
        QCOMPARE(action->isEnabled(), enabled);
        // Disabled entries stay visible rather than being hidden.
        QVERIFY(action->isVisible());
    }

    void frameAtStart()
    {
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));

        QCOMPARE(frame->objectName(), u"frmMain"_s);
        // The exact title, including its run of 74 spaces, is compared as one string.
        QCOMPARE(frame->windowTitle(), u"Quorvi   version 2.4"_s + QString(74, u' ') + u"by Brellwick    "_s);
        QVERIFY(!frame->windowIcon().isNull());
        QCOMPARE(frame->workspace()->background().color(), QColor(0, 128, 128));

        // client area: workspace and status bar, below the menu bar
        QStatusBar *status = frame->findChild<QStatusBar *>(u"sbStatusBar"_s);
        QVERIFY(status && status->isVisible());
        // Sizes are given in twips and converted by twips() to pixels.
        QCOMPARE(status->height(), twips(270));
        QCOMPARE(frame->width(), twips(9840));
        // Frame height less the menu bar is the client area: the workspace plus the status bar.
        QCOMPARE(frame->height() - frame->menuBar()->height(), twips(6930));
        const QPoint screenCentre = frame->screen()->availableGeometry().center();
        // A tolerance of one pixel allows for integer rounding of the centre points.
        QVERIFY(qAbs(frame->frameGeometry().center().x() - screenCentre.x()) <= 1);
        QVERIFY(qAbs(frame->frameGeometry().center().y() - screenCentre.y()) <= 1);

        // the load step showed the root panel at the workspace's top left, and nothing else
        QCOMPARE(openChildren(*frame), QStringList{u"frmBar"_s});
        QMdiSubWindow *rootPanel = subWindowOf(frame->findChild<QWidget *>(u"frmBar"_s));
        QVERIFY(rootPanel);
        QCOMPARE(rootPanel->pos(), QPoint(0, 0));
        QVERIFY(rootPanel->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void statusBarToggle()
    {
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QAction *toggle = frame->findChild<QAction *>(u"mnuViewStatusBar"_s);
        QStatusBar *status = frame->findChild<QStatusBar *>(u"sbStatusBar"_s);
        // The entry starts checked because the status bar starts visible; each trigger flips both.
        QVERIFY(toggle->isCheckable());
        QVERIFY(toggle->isChecked());

        toggle->trigger();
        QVERIFY(!toggle->isChecked());
        QVERIFY(!status->isVisible());

        toggle->trigger();
        QVERIFY(toggle->isChecked());
        QVERIFY(status->isVisible());
    }

    void statusBarPanels_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // 4 August 2001 at 16:17 reads "8/4/01" and "4:17 PM" in the US short formats, and
        // "04.08.01" and "16:17" in German.
        QTest::newRow("United States, afternoon") << unitedStates << u"8/4/01"_s << u"4:17 PM"_s;
        QTest::newRow("German, 24-hour clock")
            << QLocale(QLocale::German, QLocale::Germany) << u"04.08.01"_s << u"16:17"_s;
    }

    void statusBarPanels()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // A fixed moment makes the panels' texts exact.
        QDateTime now(QDate(2001, 8, 4), QTime(16, 17, 5));
        // The bar reads time through this function. The lambda holds now by reference, so changing
        // now later changes what the bar sees on its next refresh.
        FrameStatusBar bar(locale, nullptr, [&now] { return now; });
        QCOMPARE(bar.findChild<QLabel *>(u"sbStatusText"_s)->text(), u"Status Bar"_s);
        QLabel *datePanel = bar.findChild<QLabel *>(u"sbStatusDate"_s);
        QLabel *timePanel = bar.findChild<QLabel *>(u"sbStatusTime"_s);
        QCOMPARE(datePanel->text(), date);
        QCOMPARE(timePanel->text(), time);
        QCOMPARE(bar.findChild<QLabel *>(u"sbStatusText"_s)->minimumWidth(), twips(6645));
        QCOMPARE(datePanel->minimumWidth(), twips(1440));
        QCOMPARE(timePanel->minimumWidth(), twips(1440));

        // kept current: the next minute shows without anyone writing to the bar
        now = now.addSecs(60);
        // 16:17:05 plus 60 s is 16:18:05. The bar must show it through its own timer, so QTRY
        // waits; shortTime gives the expected text, "4:18 PM" for the US.
        QTRY_COMPARE(timePanel->text(), FrameStatusBar::shortTime(now.time(), locale));
    }

    void openingTwiceBringsTheOpenWindowToFront()
    {
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));

        frame->findChild<QAction *>(u"mnuAmour"_s)->trigger();
        // QPointer turns null when the window is deleted, which the close step below relies on.
        QPointer<QWidget> homeLoan = frame->findChild<QWidget *>(u"Amour"_s);
        QVERIFY(homeLoan);
        // A typed value and a moved position let the test tell the same instance from a new one
        // after reopening.
        homeLoan->findChild<QLineEdit *>()->setText(u"100000"_s);
        QMdiSubWindow *homeLoanChild = subWindowOf(homeLoan);
        homeLoanChild->move(40, 30);

        frame->openWindow(u"frmEvalTest"_s);
        QCOMPARE(frame->workspace()->activeSubWindow()->widget()->objectName(), u"frmEvalTest"_s);
        // Minimised while another child is active, so reopening must both restore it and bring it
        // to the front.
        homeLoanChild->showMinimized();

        frame->findChild<QAction *>(u"mnuAmour"_s)->trigger();
        QCOMPARE(frame->findChild<QWidget *>(u"Amour"_s), homeLoan.data());
        QCOMPARE(frame->findChildren<QWidget *>(u"Amour"_s).size(), 1);
        // Amour and frmEvalTest were created; the second trigger created nothing, and the root
        // panel counts as a panel.
        QCOMPARE(m_calculatorsCreated, 2);
        QCOMPARE(frame->workspace()->activeSubWindow(), homeLoanChild);
        QVERIFY(!homeLoanChild->isMinimized());
        QCOMPARE(homeLoanChild->pos(), QPoint(40, 30));
        QCOMPARE(homeLoan->findChild<QLineEdit *>()->text(), u"100000"_s);

        // closed by its close box, it is created anew the next time
        homeLoanChild->close();
        // Closing by the close box deletes the window, possibly later, so QTRY waits for the
        // pointer to clear.
        QTRY_VERIFY(homeLoan.isNull());
        frame->openWindow(u"Amour"_s);
        QVERIFY(frame->findChild<QWidget *>(u"Amour"_s));
        // A new instance, with its field empty, proving nothing was kept from the closed one.
        QCOMPARE(frame->findChild<QWidget *>(u"Amour"_s)->findChild<QLineEdit *>()->text(), QString());
        QCOMPARE(m_calculatorsCreated, 3);
    }

    void childWindowsByKind()
    {
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->openWindow(u"Amour"_s);
        frame->openWindow(u"frmEvalTest"_s);
        frame->openWindow(u"Shop"_s);
        // The window opened last becomes the active child.
        QCOMPARE(frame->workspace()->activeSubWindow()->widget()->objectName(), u"Shop"_s);

        QMdiSubWindow *calculator = subWindowOf(frame->findChild<QWidget *>(u"Amour"_s));
        const Qt::WindowFlags calculatorFlags = calculator->windowFlags();
        QVERIFY(calculatorFlags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(calculatorFlags.testFlag(Qt::WindowCloseButtonHint));
        // Calculators have minimise and close boxes but no maximise box.
        QVERIFY(!calculatorFlags.testFlag(Qt::WindowMaximizeButtonHint));
        // x comes from the entry's left twips; Amour has no top, so y is not checked.
        QCOMPARE(calculator->x(), twips(1570));
        // Equal minimum and maximum sizes mean the subwindow cannot be resized.
        QCOMPARE(calculator->minimumSize(), calculator->maximumSize()); // fixed size
        QCOMPARE(calculator->widget()->size(), QSize(300, 200));
        QCOMPARE(calculator->windowTitle(), u"Home Loan"_s);
        const QSize normalSize = calculator->size();
        calculator->showMinimized();
        // Minimising shrinks it to a title bar; showNormal must give back exactly the earlier
        // size.
        QVERIFY(calculator->height() < normalSize.height());
        calculator->showNormal();
        QCOMPARE(calculator->size(), normalSize);

        QMdiSubWindow *tool = subWindowOf(frame->findChild<QWidget *>(u"frmEvalTest"_s));
        // Tool windows keep a title but have no close box, system menu or maximise box.
        QVERIFY(tool->windowFlags().testFlag(Qt::WindowTitleHint));
        QVERIFY(!tool->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!tool->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!tool->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Both coordinates come from the entry: 2000 and 500 twips.
        QCOMPARE(tool->pos(), QPoint(twips(2000), twips(500)));

        QMdiSubWindow *panel = subWindowOf(frame->findChild<QWidget *>(u"Shop"_s));
        QVERIFY(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(panel->pos(), QPoint(0, 0));
        // The subwindow is exactly the panel's 105x581, so there is no border around it.
        QCOMPARE(panel->size(), QSize(105, 581)); // no border around the panel

        // the top-level kind stands apart from the frame
        frame->openWindow(u"Pad"_s);
        QWidget *pad = nullptr;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->objectName() == u"Pad"_s)
                pad = window;
        }
        QVERIFY(pad);
        QVERIFY(pad->isVisible());
        // Pad is found among top-level widgets and has no subwindow parent.
        QVERIFY(!subWindowOf(pad));
        frame->openWindow(u"Pad"_s);
        // Still 3 (Amour, frmEvalTest, Pad): opening Pad again created nothing.
        QCOMPARE(m_calculatorsCreated, 3);
    }

    // Tab from a child window's last control to its first (and back) stays in the window
    // and never puts the focus on the window's frame on the way, which assistive tools
    // would announce each time round.
    void tabGoesRoundInsideAChildWindow()
    {
        auto frame = makeFrame();
        frame->showCentred();
        // The frame must be the active window for key clicks and focus changes to be delivered.
        QApplication::setActiveWindow(frame.get());
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        frame->openWindow(u"Amour"_s);
        QWidget *window = frame->findChild<QWidget *>(u"Amour"_s);
        QVERIFY(window);
        auto *first = window->findChild<QLineEdit *>(); // the stand-in's own field
        QVERIFY(first);
        // Created after the first field, so it follows it in tab order and is the window's last
        // control.
        auto *last = new QLineEdit(window);
        last->show();
        QMdiSubWindow *child = subWindowOf(window);
        frame->workspace()->setActiveSubWindow(child);
        last->setFocus(Qt::OtherFocusReason);
        // The focus settles before the watch begins, so only the Tab and Backtab moves are
        // recorded.
        QTRY_COMPARE(QApplication::focusWidget(), last);

        // Names are set so the recorded focus changes read as first and last.
        first->setObjectName(u"first"_s);
        last->setObjectName(u"last"_s);
        QStringList focused; // every widget that had the focus on the way
        // Used as the connection's context: destroying it at scope exit disconnects the lambda,
        // even when a failed check returns early.
        QObject watcher;     // ends the watch whenever the test returns
        // Every focus change is recorded, with "none" when the focus leaves all widgets.
        connect(qApp, &QApplication::focusChanged, &watcher, [&focused](QWidget *, QWidget *now) {
            focused << (now ? QString::fromLatin1(now->metaObject()->className()) + u' ' + now->objectName()
                            : u"none"_s);
        });
        QTest::keyClick(last, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), last);
        // Exactly two changes: neither the subwindow nor any other widget held the focus in
        // between.
        QCOMPARE(focused.join(u", "_s), u"QLineEdit first, QLineEdit last"_s);
    }

    void closeAllClosesChildrenAndShowsTheRootPanelAnew()
    {
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // The root panel at load, kept so its deletion by Close All can be seen.
        QPointer<QWidget> rootPanel = frame->findChild<QWidget *>(u"frmBar"_s);
        frame->openWindow(u"Shop"_s);
        frame->openWindow(u"Amour"_s);
        frame->openWindow(u"frmEvalTest"_s);
        frame->openWindow(u"Pad"_s);
        frame->openWindow(u"frmHelp"_s);
        QPointer<QWidget> homeLoan = frame->findChild<QWidget *>(u"Amour"_s);
        // frmBar from the load step plus Shop.
        QCOMPARE(m_panelsCreated, 2);

        frame->findChild<QAction *>(u"mnuAll"_s)->trigger();
        QTRY_VERIFY(homeLoan.isNull());
        QTRY_VERIFY(rootPanel.isNull());
        QCOMPARE(openChildren(*frame), QStringList{u"frmBar"_s});
        // Close All deleted the root panel and created a new one, so the count is 3.
        QCOMPARE(m_panelsCreated, 3); // the root panel was created anew
        QMdiSubWindow *newRootPanel = subWindowOf(frame->findChild<QWidget *>(u"frmBar"_s));
        QCOMPARE(newRootPanel->pos(), QPoint(0, 0));
        // The new root panel sits at the top left and is the active child.
        QCOMPARE(frame->workspace()->activeSubWindow(), newRootPanel);

        QStringList topLevel;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible())
                topLevel << window->objectName();
        }
        topLevel.sort();
        // Top-level windows Pad and frmHelp stay open beside the frame; sorting removes any
        // dependence on topLevelWidgets' order.
        QCOMPARE(topLevel, (QStringList{u"Pad"_s, u"frmHelp"_s, u"frmMain"_s}));
    }

    void closeAllWithoutRootPanelInTheBuild()
    {
        // Without frmBar, Close All has no root panel to re-create, so the workspace ends empty.
        // The frame need not be shown for this.
        auto frame = makeFrame(false);
        frame->openWindow(u"Amour"_s);
        frame->closeAll();
        QTRY_COMPARE(frame->workspace()->subWindowList().size(), 0);
    }

    void windowMenuListsTheChildWindows()
    {
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->openWindow(u"Amour"_s);
        frame->openWindow(u"frmEvalTest"_s);

        QMenu *windowMenu = frame->findChild<QMenu *>(u"mnuWindow"_s);
        // Skips the first five actions (the fixed arrangement and Close All entries) and
        // separators; " *" marks the checked entry, which is the active child.
        const auto listed = [windowMenu] {
            QStringList entries;
            const QList<QAction *> actions = windowMenu->actions();
            for (QAction *action : actions.mid(5)) {
                if (!action->isSeparator())
                    entries << action->text() + (action->isChecked() ? u" *"_s : QString());
            }
            return entries;
        };
        // Emitting aboutToShow lets the menu rebuild its list without opening a popup.
        emit windowMenu->aboutToShow();
        // Numbered in creation order: the root panel from load, then Home Loan, then the active
        // Equations.
        QCOMPARE(listed(), (QStringList{u"&1 ButtonBar"_s, u"&2 Home Loan"_s, u"&3 Equations *"_s}));

        // The listed entries start at index 6, the fixed five plus one separator before them, so 6
        // + 1 is the second listed window.
        windowMenu->actions().at(6 + 1)->trigger(); // "Home Loan"
        QCOMPARE(frame->workspace()->activeSubWindow()->widget()->objectName(), u"Amour"_s);

        // rebuilt each time it opens
        subWindowOf(frame->findChild<QWidget *>(u"frmEvalTest"_s))->close();
        // Closing may be deferred; two children remain, frmBar and Amour.
        QTRY_COMPARE(frame->workspace()->subWindowList().size(), 2);
        emit windowMenu->aboutToShow();
        // The list is rebuilt, and Home Loan, now active, carries the mark.
        QCOMPARE(listed(), (QStringList{u"&1 ButtonBar"_s, u"&2 Home Loan *"_s}));
    }

    void windowArrangements()
    {
        // three resizable children and one minimised one
        QList<WindowEntry> catalog;
        int created = 0;
        for (const QString &name : {u"One"_s, u"Two"_s, u"Three"_s, u"Four"_s}) {
            // Each window is resizable (invalid size) and of the panel kind; the loop variable
            // name is captured by value for its factory.
            catalog.append({name, WindowKind::Panel, 0, 0, [name, &created](const WindowContext &) {
                                return makeWindow(name, QSize(), &created);
                            }});
        }
        MainFrame frame({RegionalSettings::fromLocale(unitedStates), unitedStates, catalog,
                         m_programDir.path(), ClickSound::Output::None});
        frame.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        for (const QString &name : {u"One"_s, u"Two"_s, u"Three"_s, u"Four"_s})
            frame.openWindow(name);
        QMdiSubWindow *minimised = subWindowOf(frame.findChild<QWidget *>(u"Four"_s));
        minimised->showMinimized();
        // The viewport rectangle is the area the tiles must fill.
        const QRect area = frame.workspace()->viewport()->rect();
        const auto placeOf = [&frame](const QString &name) {
            return subWindowOf(frame.findChild<QWidget *>(name))->geometry();
        };

        frame.findChild<QAction *>(u"mnuWindowTileHorizontal"_s)->trigger();
        const QRect one = placeOf(u"One"_s), two = placeOf(u"Two"_s), three = placeOf(u"Three"_s);
        // Tile Horizontal gives each window the full width from the left edge.
        for (const QRect &place : {one, two, three}) {
            QCOMPARE(place.left(), 0);
            QCOMPARE(place.width(), area.width());
        }
        // Either stacking order is accepted, as long as the windows do not overlap.
        QVERIFY(one.bottom() < two.top() || two.bottom() < one.top());
        QVERIFY(two.bottom() < three.top() || three.bottom() < two.top());
        // The minimised window is left minimised, not tiled.
        QVERIFY(minimised->isMinimized());

        frame.findChild<QAction *>(u"mnuWindowTileVertical"_s)->trigger();
        const QRect a = placeOf(u"One"_s), b = placeOf(u"Two"_s), c = placeOf(u"Three"_s);
        for (const QRect &place : {a, b, c})
            QCOMPARE(place.top(), 0);
        // Tile Vertical splits the full width exactly among the three.
        QCOMPARE(a.width() + b.width() + c.width(), area.width());
        QVERIFY(a.right() < b.left() || b.right() < a.left());

        // icons line up right of the panels that stand at the left edge, as the column does
        minimised->move(200, 10);
        frame.findChild<QAction *>(u"mnuWindowArrangeIcons"_s)->trigger();
        QCOMPARE(minimised->geometry().bottom(), area.bottom());
        int column = 0;
        for (const QRect &place : {a, b, c})
            column = place.left() == 0 ? place.right() + 1 : column;
        QVERIFY(column > 0);
        QCOMPARE(minimised->x(), column);

        frame.findChild<QAction *>(u"mnuWindowCascade"_s)->trigger();
        // Cascade must offset the windows from one another.
        QVERIFY(placeOf(u"One"_s).topLeft() != placeOf(u"Two"_s).topLeft());
    }

    // The frame with the suite's own windows: each opens once, at its place, and Close
    // All leaves the root panel alone.
    void suiteWindowsOpenOnceAndCloseAll()
    {
        // The application's own catalog and settings; only the sound output is changed so nothing
        // plays.
        FrameSetup setup = FrameSetup::forApplication(unitedStates);
        setup.soundOutput = ClickSound::Output::None;
        MainFrame frame(std::move(setup));
        frame.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The root panel may be absent from the build, so expectations follow windowCatalog.
        const bool rootPanelBuilt = findWindowEntry(u"frmBar"_s) != nullptr;
        QCOMPARE(openChildren(frame), rootPanelBuilt ? QStringList{u"frmBar"_s} : QStringList());

        for (const WindowEntry &entry : windowCatalog()) {
            // Top-level windows have no subwindow, so the placement checks below do not apply to
            // them.
            if (entry.kind == WindowKind::TopLevel)
                continue;
            frame.openWindow(entry.name);
            // Opening twice must leave a single instance, active and placed from its catalog
            // entry.
            frame.openWindow(entry.name);
            QCOMPARE(frame.findChildren<QWidget *>(entry.name).size(), 1);
            QMdiSubWindow *child = subWindowOf(frame.findChild<QWidget *>(entry.name));
            QVERIFY2(child, qPrintable(entry.name));
            QCOMPARE(child->x(), twips(entry.leftTwips));
            // Entries without a top leave y to the workspace.
            if (entry.topTwips)
                QCOMPARE(child->y(), twips(*entry.topTwips));
            QCOMPARE(frame.workspace()->activeSubWindow(), child);
        }

        frame.closeAll();
        // Close All keeps only the root panel when the build has one.
        QTRY_COMPARE(frame.workspace()->subWindowList().size(), rootPanelBuilt ? 1 : 0);
    }

    // Minimised windows line up at the bottom of the workspace right of the button bar's
    // column, which would cover them at its left edge: when minimised, after a restore,
    // when the frame changes size and by Arrange Icons.
    void minimisedWindowsStayClearOfTheColumn()
    {
        FrameSetup setup = FrameSetup::forApplication(unitedStates);
        setup.soundOutput = ClickSound::Output::None;
        MainFrame frame(std::move(setup));
        frame.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The root panel's geometry is the column that icons must avoid; it must stand at the left
        // edge.
        const QRect column = subWindowOf(frame.findChild<QWidget *>(u"frmBar"_s))->geometry();
        QCOMPARE(column.left(), 0);
        QList<QMdiSubWindow *> icons;
        for (const QString &name : {u"Amour"_s, u"Form1"_s, u"frmPrime"_s}) {
            frame.openWindow(name);
            icons << subWindowOf(frame.findChild<QWidget *>(name));
        }
        // True only when every icon is minimised, clear of the column and wholly inside the
        // viewport.
        const auto inSight = [&] {
            const QRect area = frame.workspace()->viewport()->rect();
            for (const QMdiSubWindow *icon : std::as_const(icons)) {
                if (!icon->isMinimized() || icon->geometry().intersects(column) ||
                    !area.contains(icon->geometry()))
                    return false;
            }
            return true;
        };
        for (QMdiSubWindow *icon : std::as_const(icons))
            icon->showMinimized();
        QTRY_VERIFY(inSight());
        // Icons line up on the viewport's bottom edge.
        QCOMPARE(icons.at(0)->geometry().bottom(), frame.workspace()->viewport()->rect().bottom());

        icons.at(1)->showNormal();
        // Restoring and minimising again must put the icon back clear of the column.
        icons.at(1)->showMinimized();
        QTRY_VERIFY(inSight());
        // Resizing the frame moves the bottom edge, so the icons must follow it.
        frame.resize(frame.size() + QSize(60, 40));
        QTRY_VERIFY(inSight());
        // Moved onto the column on purpose; Arrange Icons must clear it at once, so QVERIFY is
        // used without a retry.
        icons.at(2)->move(0, 0);
        frame.findChild<QAction *>(u"mnuWindowArrangeIcons"_s)->trigger();
        QVERIFY(inSight());
    }

    void placementWrittenOnClosing_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<bool>("written");
        QTest::newRow("normal") << Qt::WindowNoState << true;
        QTest::newRow("maximised") << Qt::WindowMaximized << true;
        // A minimised frame writes nothing, leaving the earlier value in place.
        QTest::newRow("minimised writes nothing") << Qt::WindowMinimized << false;
    }

    void placementWrittenOnClosing()
    {
        QFETCH(Qt::WindowState, state);
        QFETCH(bool, written);
        {
            // The inner block destroys this QSettings before the frame runs, so its writes reach
            // the store first. clear() drops keys left by earlier rows, and the "earlier run"
            // value shows whether the frame overwrote it.
            QSettings store = placementStore();
            store.clear();
            store.setValue(u"Settings/MainLeft"_s, u"earlier run"_s);
        }

        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // The frame is moved a little, so the saved position must come from the actual geometry.
        frame->move(frame->pos() + QPoint(7, 3));
        frame->setWindowState(state);
        // Window state changes can be asynchronous, so QTRY waits before the geometry is read.
        QTRY_COMPARE(frame->windowState(), state);
        // Captured before close, since the frame saves its outer geometry on closing.
        const QRect outer = frame->frameGeometry();
        QVERIFY(frame->close());

        QSettings store = placementStore();
        store.beginGroup(u"Settings"_s);
        if (!written) {
            // Minimised: only the seeded key remains, unchanged.
            QCOMPARE(store.allKeys(), QStringList{u"MainLeft"_s});
            QCOMPARE(store.value(u"MainLeft"_s).toString(), u"earlier run"_s);
            return;
        }
        QVERIFY(QFile::exists(m_settingsDir.filePath(u"Quorvi/Quorvi.conf"_s)));
        const RegionalSettings us = RegionalSettings::fromLocale(unitedStates);
        // Positions are pixels times 15, formatted by numbers::plainText with US settings, while
        // sizes are plain integers; a width of 660 pixels is stored as "9900".
        QCOMPARE(store.value(u"MainLeft"_s).toString(), numbers::plainText(outer.x() * 15, us, 7));
        QCOMPARE(store.value(u"MainTop"_s).toString(), numbers::plainText(outer.y() * 15, us, 7));
        QCOMPARE(store.value(u"MainWidth"_s).toString(), QString::number(outer.width() * 15));
        QCOMPARE(store.value(u"MainHeight"_s).toString(), QString::number(outer.height() * 15));
    }

    void settingsStoreThatCannotBeWrittenDoesNotStopClosing()
    {
        // A path under /dev/null cannot be a directory, so the store cannot be written; closing
        // must succeed anyway.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, u"/dev/null/nowhere"_s);
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        const bool closed = frame->close();
        // The path is restored before the checks, so a failing check cannot leave later tests with
        // an unwritable store.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QVERIFY(closed);
        QVERIFY(!frame->isVisible());
    }

    void closingTheFrameClosesChildrenAndNumberPadNotHelp()
    {
        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->openWindow(u"Amour"_s);
        frame->openWindow(u"Pad"_s);
        frame->openWindow(u"frmHelp"_s);
        QPointer<QWidget> homeLoan = frame->findChild<QWidget *>(u"Amour"_s);

        // Exit closes the frame; its children are deleted and Pad closes with it.
        frame->findChild<QAction *>(u"mnuFileExit"_s)->trigger();
        QVERIFY(!frame->isVisible());
        QTRY_VERIFY(homeLoan.isNull());
        QStringList stillOpen;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible())
                stillOpen << window->objectName();
        }
        // Only frmHelp stays open after the frame closes.
        QCOMPARE(stillOpen, QStringList{u"frmHelp"_s});
    }

    void currencyProgram_data()
    {
        QTest::addColumn<QByteArray>("program"); // null: no file
        QTest::addColumn<QString>("message");    // empty: started
        // No file: the frame must report the program as not found.
        QTest::newRow("missing") << QByteArray() << u"The currency program was not found:\n"_s;
        // A file without execute permission must fail to start.
        QTest::newRow("not a program")
            << QByteArray("plain text") << u"The currency program could not be started:\n"_s;
        // A shell script that creates "started" beside itself, proving it ran.
        QTest::newRow("present") << QByteArray("#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n")
                                 << QString();
    }

    void currencyProgram()
    {
        QFETCH(QByteArray, program);
        QFETCH(QString, message);
        const QString path = m_programDir.filePath(u"Exchange"_s);
        const QString marker = m_programDir.filePath(u"started"_s);
        QFile::remove(marker);
        if (!program.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(program);
            // Only the starting row gets owner execute; the failing row keeps read and write only,
            // so starting it fails.
            file.setPermissions(message.isEmpty() ? file.permissions() | QFile::ExeOwner
                                                  : QFile::ReadOwner | QFile::WriteOwner);
        }

        auto frame = makeFrame();
        frame->showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->findChild<QAction *>(u"mnuCurrent"_s)->trigger();

        // The warning is looked up as a child of the frame by its object name.
        auto *box = frame->findChild<QMessageBox *>(u"currencyMessage"_s);
        if (message.isEmpty()) {
            QVERIFY(!box);
            // The process runs asynchronously, so QTRY waits for the marker file.
            QTRY_VERIFY(QFile::exists(marker));
            return;
        }
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), u"Quorvi"_s);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        // The message is its fixed prefix followed by the full program path.
        QCOMPARE(box->text(), message + path);
        // Accepting closes the box before cleanup deletes the windows.
        box->accept();
    }
};

// QTEST_MAIN creates the QApplication that these widget tests need and runs the slots.
QTEST_MAIN(MainFrameTest)
#include "tst_mainframe.moc"
