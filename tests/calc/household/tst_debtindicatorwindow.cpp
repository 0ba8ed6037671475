// The Debt Indicator window as a user meets it: the bar's cells, what Compute shows
// and keeps showing, what Clear hides, and the warning for a zero income.
#include "calc/household/debtindicatorwindow.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/calculatorwindowtesting.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QFrame>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace
{

const QStringList levelWords{u"Label3"_s, u"Label4"_s, u"Label5"_s}; // safe, moderate, danger

} // namespace

class DebtIndicatorWindowTest : public QObject, WindowFixture<DebtIndicatorWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithOutlinesOnly();
    void barCellsAndWords();
    void computeShows_data();
    void computeShows();
    void computesAddUpUntilClear();
    void zeroIncomeWarnsAndChangesNothing();

private:
    QFrame *shape(int k) const { return m_window->findChild<QFrame *>(QStringLiteral("Shape%1").arg(k)); }
    // Shown segments 1 .. 10 as a count, checking that they fill from the bottom.
    int shownSegments() const
    {
        int count = 0;
        for (int k = 1; k <= 10; ++k) {
            if (shape(k)->isVisible() && count == k - 1)
                ++count;
            else if (shape(k)->isVisible())
                return -1;
        }
        return count;
    }
    QStringList shownWords() const
    {
        QStringList words;
        for (const QString &name : levelWords) {
            if (labelOf(m_window.get(), name)->isVisible())
                words << labelOf(m_window.get(), name)->text();
        }
        return words;
    }
    QString barDescription() const
    {
        return m_window->findChild<QWidget *>(u"debtBar"_s)->accessibleDescription();
    }
    void compute(const QString &payments, const QString &income) const
    {
        typeInto(m_window.get(), u"Text1"_s, payments);
        typeInto(m_window.get(), u"Text2"_s, income);
        clickButton(m_window.get(), u"Command1"_s);
    }
};

void DebtIndicatorWindowTest::init()
{
    openWindow();
}

void DebtIndicatorWindowTest::cleanup()
{
    closeWindow();
}

void DebtIndicatorWindowTest::opensWithOutlinesOnly()
{
    QCOMPARE(m_window->objectName(), u"danger"_s);
    QCOMPARE(m_window->windowTitle(), u"Debt Indicator"_s);
    QCOMPARE(m_window->size(), QSize(twips(5760), twips(2595)));
    const WindowEntry *entry = findWindowEntry(u"danger"_s);
    QVERIFY(entry);
    QCOMPARE(entry->leftTwips, 1700);

    QCOMPARE(shownSegments(), 0);
    for (int k = 11; k <= 20; ++k)
        QVERIFY2(shape(k)->isVisible(), qPrintable(shape(k)->objectName()));
    QCOMPARE(shownWords(), QStringList{});
    QCOMPARE(barDescription(), u"0 of 10 segments shown."_s);
    QCOMPARE(entryOf(m_window.get(), u"Text2"_s)->accessibleName(), u"Monthly Income (take-home pay)"_s);
}

void DebtIndicatorWindowTest::barCellsAndWords()
{
    for (int k = 1; k <= 10; ++k) {
        // Cell k: 1215 x 255 twips, left 3000, top 2280 - 240 (k - 1); segment and outline share it.
        const QRect cell(twips(3000), twips(2280 - 240 * (k - 1)), twips(1215), twips(255));
        for (QFrame *frame : {shape(k), shape(k + 10)}) {
            QVERIFY(frame);
            QCOMPARE(QRect(frame->mapTo(m_window.get(), QPoint(0, 0)), frame->size()), cell);
            QCOMPARE(frame->frameShape(), QFrame::Box);
            QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
        const QColor fill = k <= 4 ? QColor(0, 0, 192) : k <= 7 ? QColor(255, 128, 0) : QColor(255, 0, 0);
        QVERIFY(shape(k)->autoFillBackground());
        QCOMPARE(shape(k)->palette().color(QPalette::Window), fill);
        QVERIFY(!shape(k + 10)->autoFillBackground());
    }
    // Neighbouring cells overlap by one pixel (15 twips).
    QCOMPARE(shape(1)->geometry().top(), shape(2)->geometry().bottom());

    const struct {
        QString name;
        QString text;
        int topTwips;
        QColor colour;
    } words[] = {{u"Label3"_s, u"Safe Level"_s, 1920, QColor(0, 0, 128)},
                 {u"Label4"_s, u"Moderate"_s, 1080, QColor(255, 128, 0)},
                 {u"Label5"_s, u"Danger"_s, 360, QColor(255, 0, 0)}};
    for (const auto &word : words) {
        QLabel *label = labelOf(m_window.get(), word.name);
        QCOMPARE(label->text(), word.text);
        QCOMPARE(label->pos(), QPoint(twips(4440), twips(word.topTwips)));
        QCOMPARE(label->palette().color(QPalette::WindowText), word.colour);
        QVERIFY(label->font().bold());
    }
}

void DebtIndicatorWindowTest::computeShows_data()
{
    QTest::addColumn<QString>("payments");
    QTest::addColumn<int>("segments");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("description");

    // An income of 3000 each time.
    QTest::newRow("10 percent") << u"300"_s << 4 << QStringList{u"Safe Level"_s}
                                << u"4 of 10 segments shown: Safe Level."_s;
    QTest::newRow("12.5 percent: both words") << u"375"_s << 5 << QStringList{u"Safe Level"_s, u"Moderate"_s}
                                              << u"5 of 10 segments shown: Safe Level, Moderate."_s;
    QTest::newRow("28 percent") << u"840"_s << 10 << QStringList{u"Danger"_s}
                                << u"10 of 10 segments shown: Danger."_s;
}

void DebtIndicatorWindowTest::computeShows()
{
    QFETCH(QString, payments);
    QFETCH(int, segments);
    QFETCH(QStringList, words);
    QFETCH(QString, description);

    compute(payments, u"3000"_s);
    QCOMPARE(shownSegments(), segments);
    QCOMPARE(shownWords(), words);
    QCOMPARE(barDescription(), description);
    QVERIFY(!openMessageBox());
}

void DebtIndicatorWindowTest::computesAddUpUntilClear()
{
    compute(u"900"_s, u"3000"_s); // 30 percent
    compute(u"150"_s, u"3000"_s); // 5 percent: hides nothing
    QCOMPARE(shownSegments(), 10);
    QCOMPARE(shownWords(), (QStringList{u"Safe Level"_s, u"Danger"_s}));
    QCOMPARE(barDescription(), u"10 of 10 segments shown: Safe Level, Danger."_s);

    clickButton(m_window.get(), u"Command3"_s);
    QCOMPARE(shownSegments(), 0);
    QCOMPARE(shownWords(), QStringList{});
    for (int k = 11; k <= 20; ++k)
        QVERIFY(shape(k)->isVisible());
    QVERIFY(entryOf(m_window.get(), u"Text1"_s)->text().isEmpty());
    QVERIFY(entryOf(m_window.get(), u"Text2"_s)->text().isEmpty());
    QCOMPARE(barDescription(), u"0 of 10 segments shown."_s);

    compute(u"390"_s, u"3000"_s); // 13 percent after Clear: only its own
    QCOMPARE(shownSegments(), 5);
    QCOMPARE(shownWords(), QStringList{u"Moderate"_s});
}

void DebtIndicatorWindowTest::zeroIncomeWarnsAndChangesNothing()
{
    compute(u"375"_s, u"3000"_s);
    compute(u"100"_s, u"0"_s);

    QTRY_VERIFY(openMessageBox());
    QMessageBox *box = openMessageBox();
    QCOMPARE(box->text(), u"Monthly Income must not be 0."_s);
    QCOMPARE(shownSegments(), 5);
    QCOMPARE(shownWords(), (QStringList{u"Safe Level"_s, u"Moderate"_s}));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), entryOf(m_window.get(), u"Text2"_s));
}

QTEST_MAIN(DebtIndicatorWindowTest)
#include "tst_debtindicatorwindow.moc"
