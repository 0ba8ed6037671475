// The payment schedule as a user meets it: Calculate in Home Loan, then Schedule...,
// the table, the totals and the chart, and the CSV and PDF read back.
#include "calc/household/homeloanwindow.h"
#include "calc/household/schedulewindow.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/pdftext.h"
#include "support/userinput.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class ScheduleWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scheduleOnlyAfterASuccessfulCalculate();
    void showsPaymentsTotalsAndChart();
    void keepsItsOwnCopyOfTheLoan();
    void csvReadsBack();
    void pdfReadsBack();

private:
    QPushButton *scheduleButton() const { return m_window->findChild<QPushButton *>(u"cmdSchedule"_s); }
    void calculate(const QString &perYear, const QString &years, const QString &interest,
                   const QString &principal)
    {
        typeInto(m_window.get(), "txtMonth", perYear);
        typeInto(m_window.get(), "txtYear", years);
        typeInto(m_window.get(), "txtInterest", interest);
        typeInto(m_window.get(), "txtPrinciple", principal);
        clickButton(m_window.get(), "cmdCalculate");
    }
    ScheduleWindow *openSchedule()
    {
        clickButton(m_window.get(), "cmdSchedule");
        auto *schedule = m_window->findChild<ScheduleWindow *>(u"frmSchedule"_s);
        if (schedule && !QTest::qWaitForWindowExposed(schedule))
            return nullptr;
        return schedule;
    }
    static QString cell(const QTableView *table, int row, int column)
    {
        return table->model()->index(row, column).data().toString();
    }

    RegionalSettings m_settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame m_frame;
    std::unique_ptr<HomeLoanWindow> m_window;
    QTemporaryDir m_dir;
};

void ScheduleWindowTest::init()
{
    m_window = std::make_unique<HomeLoanWindow>(WindowContext{m_settings, m_frame});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ScheduleWindowTest::cleanup()
{
    m_window.reset();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        delete window; // a failure's message box
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void ScheduleWindowTest::scheduleOnlyAfterASuccessfulCalculate()
{
    QPushButton *button = scheduleButton();
    QVERIFY(button);
    QCOMPARE(button->text(), u"Schedule..."_s);
    QVERIFY(!button->isEnabled());

    clickButton(m_window.get(), "cmdCalculate"); // the opening defaults meet a zero divisor
    QVERIFY(!button->isEnabled());
    delete openMessageBox();

    calculate(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    QVERIFY(button->isEnabled());
    // Editing an entry leaves the answers, and so the schedule, as they were.
    typeInto(m_window.get(), "txtYear", u"15"_s);
    QVERIFY(button->isEnabled());

    clickButton(m_window.get(), "cmdClear");
    QVERIFY(!button->isEnabled());

    calculate(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    QVERIFY(button->isEnabled());
    typeInto(m_window.get(), "txtInterest", u"eight"_s);
    clickButton(m_window.get(), "cmdCalculate");
    QVERIFY(!button->isEnabled());
    QVERIFY(!m_window->findChild<ScheduleWindow *>());
}

void ScheduleWindowTest::showsPaymentsTotalsAndChart()
{
    calculate(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    ScheduleWindow *schedule = openSchedule();
    QVERIFY(schedule);
    QCOMPARE(schedule->windowTitle(), u"Payment Schedule"_s);

    auto *table = schedule->findChild<QTableView *>(u"tblSchedule"_s);
    QVERIFY(table);
    QStringList headers;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        headers << table->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{u"No."_s, u"Payment"_s, u"Interest"_s, u"Principal"_s, u"Balance"_s}));
    QCOMPARE(table->model()->rowCount(), 360);
    QStringList first;
    for (int column = 0; column < 5; ++column)
        first << cell(table, 0, column);
    QCOMPARE(first, (QStringList{u"1"_s, u"$733.76"_s, u"$666.67"_s, u"$67.09"_s, u"$99,932.91"_s}));
    QCOMPARE(cell(table, 359, 1), u"$740.63"_s);

    auto *years = schedule->findChild<QTableView *>(u"tblYearTotals"_s);
    QVERIFY(years);
    QCOMPARE(years->model()->rowCount(), 30);
    QCOMPARE(cell(years, 0, 2), u"$8,805.12"_s);
    QCOMPARE(schedule->findChild<QLabel *>(u"lblWholeLoan"_s)->text(),
             u"Whole loan: 360 payments, $264,160.47 paid, $164,160.47 interest, $100,000.00 principal"_s);
    QVERIFY(schedule->findChild<QLabel *>(u"lblLastPayment"_s)->text().contains(u"$740.63"_s));

    QWidget *chart = schedule->findChild<QWidget *>(u"chartSchedule"_s);
    QVERIFY(chart && chart->isVisible());
    QCOMPARE(chart->accessibleDescription(),
             u"Over 30 years the balance falls from $100,000.00 to $0.00 while the interest paid grows to "
             u"$164,160.47. The interest paid passes the balance in year 12."_s);

    for (const char *name : {"cmdExportCsv", "cmdPrint", "cmdSavePdf", "cmdClose"})
        QVERIFY2(schedule->findChild<QPushButton *>(QLatin1String(name)), name);
    QCOMPARE(schedule->findChild<QPushButton *>(u"cmdSavePdf"_s)->text(), u"Save as PDF..."_s);
    clickButton(schedule, "cmdClose");
    QTRY_VERIFY(!m_window->findChild<ScheduleWindow *>());
}

void ScheduleWindowTest::keepsItsOwnCopyOfTheLoan()
{
    calculate(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    ScheduleWindow *schedule = openSchedule();
    QVERIFY(schedule);
    calculate(u"12"_s, u"15"_s, u"6.5"_s, u"250000"_s);
    QCOMPARE(schedule->schedule().payments.size(), qsizetype(360));

    // Schedule... again shows the new loan in the same window.
    QCOMPARE(openSchedule(), schedule);
    QCOMPARE(schedule->schedule().payments.size(), qsizetype(180));
    QCOMPARE(m_window->findChildren<ScheduleWindow *>().size(), qsizetype(1));
}

void ScheduleWindowTest::csvReadsBack()
{
    calculate(u"12"_s, u"1"_s, u"12"_s, u"1200"_s);
    ScheduleWindow *schedule = openSchedule();
    QVERIFY(schedule);
    const QString path = m_dir.filePath(u"schedule.csv"_s);
    QCOMPARE(schedule->exportCsv(path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s);
    QCOMPARE(lines.size(), qsizetype(14)); // header, 12 payments, the empty rest after the last line end
    QCOMPARE(lines.at(1), u"1,$106.62,$12.00,$94.62,\"$1,105.38\""_s);
    QCOMPARE(lines.at(12), u"12,$106.60,$1.06,$105.54,$0.00"_s);

    QVERIFY(!schedule->exportCsv(m_dir.filePath(u"no such folder/schedule.csv"_s)).isEmpty());
}

void ScheduleWindowTest::pdfReadsBack()
{
    calculate(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    ScheduleWindow *schedule = openSchedule();
    QVERIFY(schedule);
    const QString path = m_dir.filePath(u"schedule.pdf"_s);
    QCOMPARE(schedule->savePdf(path), QString());

    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "the PDF could not be read back");
    const QString simplified = text.simplified();
    for (const QString &expected :
         {u"Payment Schedule"_s, u"$100,000.00 at 8 % interest, 360 payments, 12 a year"_s,
          u"No. Payment Interest Principal Balance"_s, u"1 $733.76 $666.67 $67.09 $99,932.91"_s,
          u"360 $740.63 $4.90 $735.73 $0.00"_s, u"Totals per Year"_s,
          u"1 12 $8,805.12 $7,969.82 $835.30 $99,164.70"_s, u"so that the balance ends at exactly $0.00."_s})
        QVERIFY2(simplified.contains(expected), qPrintable(expected));
    QVERIFY(text.count(QLatin1Char('\f')) > 5); // 360 payments take pages
}

QTEST_MAIN(ScheduleWindowTest)
#include "tst_schedulewindow.moc"
