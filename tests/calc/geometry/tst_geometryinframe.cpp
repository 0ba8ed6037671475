// The geometry windows inside the real frame: the menu entries and the panel links
// open them at their places, and an open window comes back as the user left it.
#include "calc/geometry/tworowtabwidget.h"
#include "core/numbers/regionalsettings.h"
#include "shell/mainframe.h"
#include "suite/twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

QWidget *openChild(const MainFrame &frame, const QString &name)
{
    const QList<QMdiSubWindow *> children = frame.workspace()->subWindowList();
    for (QMdiSubWindow *child : children) {
        if (child->isVisible() && child->widget()->objectName() == name)
            return child->widget();
    }
    return nullptr;
}

QString frontWindow(const MainFrame &frame)
{
    const QMdiSubWindow *active = frame.workspace()->activeSubWindow();
    return active ? active->widget()->objectName() : QString();
}

} // namespace

class GeometryInFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuEntriesOpenTheWindowsAtTheirPlaces_data();
    void menuEntriesOpenTheWindowsAtTheirPlaces();
    void panelLinksOpenTheWindows_data();
    void panelLinksOpenTheWindows();
    void areaTabsSwitchWithCtrlPageDownInTheFrame();

private:
    QTemporaryDir m_programDir; // no click.wav: the silent default sound
    std::unique_ptr<MainFrame> m_frame;
};

void GeometryInFrameTest::init()
{
    FrameSetup setup{RegionalSettings::fromLocale(unitedStates), unitedStates, windowCatalog(),
                     m_programDir.path(), ClickSound::Output::None};
    m_frame = std::make_unique<MainFrame>(std::move(setup));
    m_frame->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void GeometryInFrameTest::cleanup()
{
    m_frame.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void GeometryInFrameTest::menuEntriesOpenTheWindowsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top"); // -1: where the workspace puts a new window

    QTest::newRow("Area") << u"mnuArea"_s << u"Form6"_s << 1570 << -1;
    QTest::newRow("Perimeter") << u"mnuPerim"_s << u"Form20"_s << 1570 << -1;
    QTest::newRow("Circumference") << u"mnuCircum"_s << u"Form19"_s << 1570 << -1;
    QTest::newRow("Right Triangle") << u"mnuTrig"_s << u"Trig"_s << 2000 << 600;
}

void GeometryInFrameTest::menuEntriesOpenTheWindowsAtTheirPlaces()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(int, left);
    QFETCH(int, top);

    QAction *action = m_frame->findChild<QAction *>(entry);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();
    QWidget *opened = openChild(*m_frame, window);
    QVERIFY(opened);
    QCOMPARE(frontWindow(*m_frame), window);
    QCOMPARE(opened->parentWidget()->x(), twips(left));
    if (top >= 0)
        QCOMPARE(opened->parentWidget()->y(), twips(top));

    // Opened again: the same window, as it was left, not moved.
    auto *entryField = opened->findChild<QLineEdit *>();
    entryField->setText(u"7"_s);
    opened->parentWidget()->move(opened->parentWidget()->pos() + QPoint(5, 5));
    const QPoint moved = opened->parentWidget()->pos();
    action->trigger();
    QCOMPARE(openChild(*m_frame, window), opened);
    QCOMPARE(entryField->text(), u"7"_s);
    QCOMPARE(opened->parentWidget()->pos(), moved);
}

void GeometryInFrameTest::panelLinksOpenTheWindows_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("window");

    QTest::newRow("Area") << u"Geometry"_s << u"Label3"_s << u"Form6"_s;
    QTest::newRow("Perimeter") << u"Geometry"_s << u"Label7"_s << u"Form20"_s;
    QTest::newRow("Circumference") << u"Geometry"_s << u"Label9"_s << u"Form19"_s;
    QTest::newRow("The Right Triangle") << u"TrigFunc"_s << u"Label3"_s << u"Trig"_s;
}

void GeometryInFrameTest::panelLinksOpenTheWindows()
{
    QFETCH(QString, panel);
    QFETCH(QString, link);
    QFETCH(QString, window);

    m_frame->openWindow(panel);
    QWidget *opened = openChild(*m_frame, panel);
    QVERIFY(opened);
    auto *label = opened->findChild<QLabel *>(link);
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(openChild(*m_frame, window));
    QCOMPARE(frontWindow(*m_frame), window);
}

// Inside the frame Ctrl+Tab belongs to the workspace (it steps through the child
// windows); Ctrl+PgDn and Ctrl+PgUp still switch the tabs.
void GeometryInFrameTest::areaTabsSwitchWithCtrlPageDownInTheFrame()
{
    m_frame->openWindow(u"Form6"_s);
    QWidget *area = openChild(*m_frame, u"Form6"_s);
    QVERIFY(area);
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    auto *radius = area->findChild<QLineEdit *>(u"Text14"_s);
    radius->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), radius);

    QTest::keyClick(radius, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(area->findChild<TwoRowTabWidget *>(u"SSTab1"_s)->currentIndex(), 0);
    QCOMPARE(frontWindow(*m_frame), u"Form6"_s);
}

QTEST_MAIN(GeometryInFrameTest)
#include "tst_geometryinframe.moc"
