// The number windows inside the real frame: their menu entries are enabled and open
// them, and the links of their category panels open them beside the button bar.
#include "core/numbers/regionalsettings.h"
#include "shell/mainframe.h"
#include "suite/twips.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The same locale feeds both the regional settings and the frame's own locale in init.
const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// Every window in the workspace sits inside a QMdiSubWindow. This helper returns the widget inside
// the active one, or null when no subwindow is active.
QWidget *activeWindow(const MainFrame &frame)
{
    const QMdiSubWindow *active = frame.workspace()->activeSubWindow();
    return active ? active->widget() : nullptr;
}

void click(const MainFrame &frame, const QString &panel, const QString &label)
{
    // Exactly one widget may carry the panel's object name, so the link is taken from the intended
    // panel.
    const QList<QWidget *> panels = frame.findChildren<QWidget *>(panel);
    QVERIFY2(panels.size() == 1, qPrintable(panel));
    QLabel *target = panels.first()->findChild<QLabel *>(label);
    QVERIFY2(target, qPrintable(panel + u' ' + label));
    QTest::mouseClick(target, Qt::LeftButton);
}

} // namespace

class NumberWindowsInFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkAndMenuOpenOneWindow_data();
    void linkAndMenuOpenOneWindow();

private:
    QTemporaryDir m_programDir; // no click.wav: the silent default sound offscreen
    std::unique_ptr<MainFrame> m_frame;
};

void NumberWindowsInFrameTest::init()
{
    // Sound output is set to None, so no click sound plays during the tests.
    FrameSetup setup{RegionalSettings::fromLocale(unitedStates), unitedStates, windowCatalog(),
                     m_programDir.path(), ClickSound::Output::None};
    m_frame = std::make_unique<MainFrame>(std::move(setup));
    m_frame->showCentred();
    // Clicks on the frame's labels only arrive once the frame is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void NumberWindowsInFrameTest::cleanup()
{
    m_frame.reset();
    // QTRY_VERIFY keeps processing events until the frame and all of its windows are gone.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void NumberWindowsInFrameTest::linkAndMenuOpenOneWindow_data()
{
    // Each row names the root-panel label for the category, the category panel's object name, the
    // link label on it, the menu action, and the object name of the window both should open.
    QTest::addColumn<QString>("categoryButton"); // on the root panel
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("window");

    QTest::newRow("Fractions, Fraction to Decimal")
        << u"Label1"_s << u"Fraction"_s << u"Label3"_s << u"mnuFract"_s << u"Form11"_s;
    QTest::newRow("Computer, Number to Binary")
        << u"Label4"_s << u"Computer"_s << u"Label5"_s << u"mnuBinary"_s << u"frmBinary"_s;
    QTest::newRow("Engineering, Prime Numbers")
        << u"Label7"_s << u"Engin"_s << u"Label15"_s << u"mnuPrime"_s << u"frmPrime"_s;
}

void NumberWindowsInFrameTest::linkAndMenuOpenOneWindow()
{
    QFETCH(QString, categoryButton);
    QFETCH(QString, panel);
    QFETCH(QString, link);
    QFETCH(QString, menuEntry);
    QFETCH(QString, window);
    MainFrame &frame = *m_frame;

    QAction *action = frame.findChild<QAction *>(menuEntry);
    QVERIFY(action);
    QVERIFY(action->isEnabled());

    // The category label on frmBar shows its panel, and only then can the link on that panel be
    // clicked.
    click(frame, u"frmBar"_s, categoryButton);
    click(frame, panel, link);
    QWidget *opened = activeWindow(frame);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), window);
    // The x position of the subwindow, the window's parent, is checked rather than the window's
    // own x.
    QCOMPARE(opened->parentWidget()->x(), twips(1570));

    // The menu entry brings the same window to the front, not a second one.
    frame.openWindow(u"frmBar"_s);
    QVERIFY(activeWindow(frame) != opened);
    action->trigger();
    QCOMPARE(activeWindow(frame), opened);
    // Only one widget with the window's object name may exist after the link and the menu have
    // both opened it.
    QCOMPARE(frame.findChildren<QWidget *>(window).size(), 1);
}

QTEST_MAIN(NumberWindowsInFrameTest)
#include "tst_numberwindowsinframe.moc"
