// The button bar inside the real frame: panels come to the front without being
// created twice, Close All from a category panel leaves the root panel alone, and a
// link brings back an open calculator as the user left it.

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "core/numbers/regionalsettings.h"
#include "shell/mainframe.h"
#include "suite/twips.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// The open child windows, back to front.
QStringList openChildren(const MainFrame &frame)
{
    QStringList names;
    const QList<QMdiSubWindow *> children = frame.workspace()->subWindowList(QMdiArea::StackingOrder);
    for (const QMdiSubWindow *child : children) {
        if (child->isVisible())
            names << child->widget()->objectName();
    }
    return names;
}

QString frontWindow(const MainFrame &frame)
{
    const QMdiSubWindow *active = frame.workspace()->activeSubWindow();
    const QStringList children = openChildren(frame);
    // The active child is also the topmost one.
    if (!active || children.isEmpty() || children.last() != active->widget()->objectName())
        return QString();
    return children.last();
}

QWidget *openPanel(const MainFrame &frame, const QString &name)
{
    const QList<QWidget *> panels = frame.findChildren<QWidget *>(name);
    for (QWidget *panel : panels) {
        if (panel->isVisible())
            return panel;
    }
    return nullptr;
}

void click(QWidget *panel, const QString &label)
{
    QLabel *target = panel ? panel->findChild<QLabel *>(label) : nullptr;
    QVERIFY2(target, qPrintable(label));
    QTest::mouseClick(target, Qt::LeftButton);
}

} // namespace

class TestButtonBarInFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoryButtonBringsPanelToFront();
    void closeAllFromCategoryPanelLeavesRootPanel();
    void homeLoanLinkBringsOpenWindowBack();

private:
    QTemporaryDir programDir_; // no click.wav: the (silent, offscreen) default sound
    std::unique_ptr<MainFrame> frame_;
};

void TestButtonBarInFrame::init()
{
    FrameSetup setup{RegionalSettings::fromLocale(unitedStates), unitedStates, windowCatalog(),
                     programDir_.path(), ClickSound::Output::None};
    frame_ = std::make_unique<MainFrame>(std::move(setup));
    frame_->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
}

void TestButtonBarInFrame::cleanup()
{
    frame_.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestButtonBarInFrame::categoryButtonBringsPanelToFront()
{
    MainFrame &frame = *frame_;
    QCOMPARE(openChildren(frame), QStringList{u"frmBar"_s});

    click(openPanel(frame, u"frmBar"_s), u"Label8"_s); // Shopping
    QCOMPARE(frontWindow(frame), u"Shop"_s);
    QPointer<QWidget> shop = openPanel(frame, u"Shop"_s);
    QCOMPARE(shop->parentWidget()->pos(), QPoint(0, 0));

    // A link left highlighted on the Shopping panel.
    QLabel *homeLoan = shop->findChild<QLabel *>(u"Label7"_s);
    QTest::mouseMove(homeLoan);
    QTRY_VERIFY(homeLoan->autoFillBackground());

    click(shop, u"Label30"_s); // Home
    QCOMPARE(frontWindow(frame), u"home"_s);
    QCOMPARE(openChildren(frame), QStringList({u"frmBar"_s, u"Shop"_s, u"home"_s}));

    click(openPanel(frame, u"home"_s), u"Label29"_s); // Shopping again
    QCOMPARE(frontWindow(frame), u"Shop"_s);
    QCOMPARE(openPanel(frame, u"Shop"_s), shop.data()); // brought forward, not made anew
    QCOMPARE(openChildren(frame), QStringList({u"frmBar"_s, u"home"_s, u"Shop"_s}));
    QVERIFY(homeLoan->autoFillBackground());
}

void TestButtonBarInFrame::closeAllFromCategoryPanelLeavesRootPanel()
{
    MainFrame &frame = *frame_;
    QPointer<QWidget> firstRoot = openPanel(frame, u"frmBar"_s);
    click(firstRoot, u"Label5"_s);                        // Geometry
    click(openPanel(frame, u"Geometry"_s), u"Label29"_s); // Shopping
    frame.openWindow(u"Amour"_s);
    QCOMPARE(openChildren(frame), QStringList({u"frmBar"_s, u"Geometry"_s, u"Shop"_s, u"Amour"_s}));

    click(openPanel(frame, u"Shop"_s), u"Label15"_s); // Close All
    QTRY_VERIFY(firstRoot.isNull());                  // the closed windows are gone, the root panel too
    QCOMPARE(openChildren(frame), QStringList{u"frmBar"_s});
    QCOMPARE(frontWindow(frame), u"frmBar"_s);
    QCOMPARE(openPanel(frame, u"frmBar"_s)->parentWidget()->pos(), QPoint(0, 0));
    QTRY_COMPARE(frame.workspace()->subWindowList().size(), 1);
}

void TestButtonBarInFrame::homeLoanLinkBringsOpenWindowBack()
{
    MainFrame &frame = *frame_;
    if (!frame.canOpen(u"Amour"_s))
        QSKIP("the Home Loan window is not part of this build");

    click(openPanel(frame, u"frmBar"_s), u"Label8"_s); // Shopping
    QWidget *shop = openPanel(frame, u"Shop"_s);
    click(shop, u"Label7"_s); // Home Loan
    QCOMPARE(frontWindow(frame), u"Amour"_s);
    QPointer<QWidget> homeLoan = openPanel(frame, u"Amour"_s);
    QCOMPARE(homeLoan->parentWidget()->x(), twips(1570));
    auto *principal = homeLoan->findChild<QLineEdit *>(u"txtPrinciple"_s);
    QVERIFY(principal);
    principal->setText(u"100000"_s);

    // Another window covers it; the link brings the same window back, as it was left.
    frame.openWindow(u"frmEvalTest"_s);
    QCOMPARE(frontWindow(frame), u"frmEvalTest"_s);
    click(shop, u"Label7"_s);
    QCOMPARE(frontWindow(frame), u"Amour"_s);
    QCOMPARE(openPanel(frame, u"Amour"_s), homeLoan.data());
    QCOMPARE(principal->text(), u"100000"_s);
    QCOMPARE(frame.findChildren<QWidget *>(u"Amour"_s).size(), 1);
}

QTEST_MAIN(TestButtonBarInFrame)
#include "tst_buttonbarinframe.moc"
