// Print and PDF from the Tape window: the PDF read back as text has each record's
// window, time, entries, answers and failure, a page each or one after the other.
#include "extras/calculatorextras.h"
#include "extras/tape.h"
#include "suite/printout.h"
#include "support/pdftext.h"
#include "tools/tapewindow.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

const QDateTime noon(QDate(2026, 2, 6), QTime(12, 0, 0));

TapeRecord homeLoan()
{
    return {noon,
            u"Amour"_s,
            u"Home Loan"_s,
            {{u"txtYear"_s, u"Number of Years"_s, u"30"_s}, {u"txtPrinciple"_s, u"Principle"_s, u"100000"_s}},
            {{u"lblMonthlyPay"_s, u"Monthly Payment"_s, u"$733.76"_s}},
            QString()};
}

TapeRecord failedDebt()
{
    return {noon.addSecs(75),
            u"danger"_s,
            u"Debt Indicator"_s,
            {{u"Text1"_s, u"Monthly Income"_s, u"0"_s}},
            {},
            u"Monthly Income must not be 0."_s};
}

} // namespace

class TapePrintTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pdfHasEveryRecordOnItsOwnPage();
    void compactListAndSelectedRecords();
    void paperFollowsTheRegion_data();
    void paperFollowsTheRegion();

private:
    QString savedText(const QString &name);

    QWidget m_frame;
    std::unique_ptr<CalculatorExtras> m_extras;
    std::unique_ptr<TapeWindow> m_window;
    QTemporaryDir m_dir;
};

void TapePrintTest::init()
{
    m_extras = std::make_unique<CalculatorExtras>(
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates)), ExtraSettings{},
        QString(), &m_frame);
    m_extras->tape().append(homeLoan());
    m_extras->tape().append(failedDebt());
    m_window = std::make_unique<TapeWindow>(*m_extras, [](const TapeRecord &) {});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TapePrintTest::cleanup()
{
    m_window.reset();
    m_extras.reset();
}

QString TapePrintTest::savedText(const QString &name)
{
    const QString path = m_dir.filePath(name);
    const QString error = m_window->savePdf(path);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return pdfText(path);
}

void TapePrintTest::pdfHasEveryRecordOnItsOwnPage()
{
    QCOMPARE(m_window->findChild<QPushButton *>(u"printButton"_s)->text(), u"Print..."_s);
    QCOMPARE(m_window->findChild<QPushButton *>(u"pdfButton"_s)->text(), u"Save as PDF..."_s);

    const QString text = savedText(u"tape.pdf"_s);
    QVERIFY2(!text.isEmpty(), "the PDF could not be read back");
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), qsizetype(2));
    const QString first = pages.at(0).simplified();
    for (const QString &expected : {u"Home Loan"_s, u"2026-02-06 12:00:00"_s, u"Entry Number of Years 30"_s,
                                    u"Entry Principle 100000"_s, u"Answer Monthly Payment $733.76"_s})
        QVERIFY2(first.contains(expected), qPrintable(expected + u" in: "_s + first));
    const QString second = pages.at(1).simplified();
    for (const QString &expected : {u"Debt Indicator"_s, u"2026-02-06 12:01:15"_s,
                                    u"Entry Monthly Income 0"_s, u"Stopped: Monthly Income must not be 0."_s})
        QVERIFY2(second.contains(expected), qPrintable(expected + u" in: "_s + second));
    QVERIFY(!second.contains(u"Home Loan"_s));
}

void TapePrintTest::compactListAndSelectedRecords()
{
    m_window->findChild<QComboBox *>(u"printLayoutBox"_s)->setCurrentIndex(1);
    QString text = savedText(u"compact.pdf"_s);
    QCOMPARE(text.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), qsizetype(1));
    QVERIFY(text.indexOf(u"Home Loan"_s) < text.indexOf(u"Debt Indicator"_s)); // oldest first
    QVERIFY(text.indexOf(u"Home Loan"_s) >= 0);

    // The list shows the newest first: row 1 is the Home Loan record.
    auto *list = m_window->findChild<QListView *>(u"recordList"_s);
    list->setCurrentIndex(list->model()->index(1, 0));
    QCOMPARE(m_window->recordsToPrint(), QList<TapeRecord>{homeLoan()});
    text = savedText(u"selected.pdf"_s);
    QVERIFY(text.contains(u"Home Loan"_s));
    QVERIFY(!text.contains(u"Debt Indicator"_s));
}

void TapePrintTest::paperFollowsTheRegion_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates)
                                   << int(QPageSize::Letter);
    QTest::newRow("Canada, French") << QLocale(QLocale::French, QLocale::Canada) << int(QPageSize::Letter);
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << int(QPageSize::A4);
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                    << int(QPageSize::A4);
}

void TapePrintTest::paperFollowsTheRegion()
{
    QFETCH(QLocale, locale);
    QFETCH(int, paper);
    QCOMPARE(int(printout::paperFor(locale)), paper);
}

QTEST_MAIN(TapePrintTest)
#include "tst_tapeprint.moc"
