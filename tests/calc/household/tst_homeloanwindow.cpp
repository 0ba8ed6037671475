// The Home Loan window as a user meets it: typing, clicking, reading the answers.
#include "calc/household/homeloanwindow.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/userinput.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class HomeLoanWindowTest : public QObject, WindowFixture<HomeLoanWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithItsDesignTexts();
    void calculateWritesTheAnswersAndRewritesThePrincipal();
    void calculateTwiceGivesTheSame();
    void enterInAnEntryComputesNothing();
    void clearEmptiesEverythingAndFocusesThePrincipal();
    void failureKeepsEarlierAnswersAndFocusesTheField_data();
    void failureKeepsEarlierAnswersAndFocusesTheField();
    void defaultsReadUnderGermanSettings();
    void closeButtonClosesItsSubwindow();
    void catalogCreatesItByName();

private:
    // Looks up a line edit by object name anywhere under the window. It returns null when no such
    // child exists, and the tests use the result directly, so every field name they pass must
    // exist in the window.
    QLineEdit *entry(const char *name) const { return m_window->findChild<QLineEdit *>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name)); }
    void click(const char *button) const { clickButton(m_window.get(), button); }
    void type(const char *field, const QString &text) const { typeInto(m_window.get(), field, text); }
    // Fills the four entries from the user's side: payments per year into txtMonth, years into
    // txtYear, then the interest, then the principal into txtPrinciple.
    void typeEntries(const QString &perYear, const QString &years, const QString &interest,
                     const QString &principal) const
    {
        type("txtMonth", perYear);
        type("txtYear", years);
        type("txtInterest", interest);
        type("txtPrinciple", principal);
    }

    // Built from the German locale, whose decimal separator is a comma. It is used to rebuild the
    // window in defaultsReadUnderGermanSettings.
    RegionalSettings m_germanSettings =
        RegionalSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
};

// Qt Test calls init before every test function, so each test starts from a newly opened window
// showing its design defaults.
void HomeLoanWindowTest::init()
{
    openWindow();
}

void HomeLoanWindowTest::cleanup()
{
    closeWindow();
}

void HomeLoanWindowTest::opensWithItsDesignTexts()
{
    // Equal minimum and maximum sizes mean the window cannot be resized by the user. The name
    // checked here is also the name the catalog test looks up.
    QCOMPARE(m_window->objectName(), u"Amour"_s);
    QCOMPARE(m_window->windowTitle(), u"Home Loan"_s);
    QCOMPARE(m_window->size(), QSize(twips(6195), twips(3480)));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());

    // The answer labels stay empty until the first Calculate, while the entries already hold their
    // defaults.
    QCOMPARE(entry("txtMonth")->text(), u"12"_s);
    QCOMPARE(entry("txtYear")->text(), u"0"_s);
    QCOMPARE(entry("txtInterest")->text(), u"8.0"_s);
    QCOMPARE(entry("txtPrinciple")->text(), u"0"_s);
    QCOMPARE(entry("txtInterest")->accessibleName(), u"Interest"_s);
    for (const char *answer : {"lblNumPay2", "lblMonthlyPay", "lblTotalInterest", "lblTotalDue"})
        QVERIFY2(label(answer)->text().isEmpty(), answer);
}

void HomeLoanWindowTest::calculateWritesTheAnswersAndRewritesThePrincipal()
{
    // For 100000 at 8 over 30 years with 12 a year, there are 12 * 30 = 360 payments. The totals
    // come from the unrounded payment 733.764573879378: 360 times it is 264,155.2466, shown as
    // $264,155.25, and minus the 100000 principal that leaves $164,155.25 interest.
    typeEntries(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    click("cmdCalculate");

    QCOMPARE(label("lblNumPay2")->text(), u"360"_s);
    QCOMPARE(label("lblMonthlyPay")->text(), u"$733.76"_s);
    QCOMPARE(label("lblTotalInterest")->text(), u"$164,155.25"_s);
    QCOMPARE(label("lblTotalDue")->text(), u"$264,155.25"_s);
    // After a successful Calculate the principal entry is rewritten as currency text.
    QCOMPARE(entry("txtPrinciple")->text(), u"$100,000.00"_s);
    QVERIFY(!openMessageBox());
}

// The second Calculate reads the principal back from its rewritten text "$250,000.00". Getting
// equal answers shows that this currency text parses back to the same 250000.
void HomeLoanWindowTest::calculateTwiceGivesTheSame()
{
    typeEntries(u"12"_s, u"15"_s, u"6.5"_s, u"250000"_s);
    click("cmdCalculate");
    click("cmdCalculate");

    // 12 a year for 15 years gives 180 payments.
    QCOMPARE(label("lblNumPay2")->text(), u"180"_s);
    QCOMPARE(label("lblMonthlyPay")->text(), u"$2,177.77"_s);
    QCOMPARE(label("lblTotalInterest")->text(), u"$141,998.31"_s);
    QCOMPARE(label("lblTotalDue")->text(), u"$391,998.31"_s);
    QCOMPARE(entry("txtPrinciple")->text(), u"$250,000.00"_s);
}

void HomeLoanWindowTest::enterInAnEntryComputesNothing()
{
    typeEntries(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    // Return and Enter, the main-keyboard and keypad keys, are both sent to the principal field.
    // The empty answer label and the principal left as typed show that neither key triggered a
    // calculation.
    QTest::keyClick(entry("txtPrinciple"), Qt::Key_Return);
    QTest::keyClick(entry("txtPrinciple"), Qt::Key_Enter);

    QVERIFY(label("lblNumPay2")->text().isEmpty());
    QCOMPARE(entry("txtPrinciple")->text(), u"100000"_s);
}

void HomeLoanWindowTest::clearEmptiesEverythingAndFocusesThePrincipal()
{
    typeEntries(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    click("cmdCalculate");
    click("cmdClear");

    for (const char *field : {"txtMonth", "txtYear", "txtInterest", "txtPrinciple"})
        QVERIFY2(entry(field)->text().isEmpty(), field);
    for (const char *answer : {"lblNumPay2", "lblMonthlyPay", "lblTotalInterest", "lblTotalDue"})
        QVERIFY2(label(answer)->text().isEmpty(), answer);
    // Clear empties only the entries and the answer labels. Caption labels such as Label4 keep
    // their text.
    QCOMPARE(label("Label4")->text(), u"Principle"_s); // captions stay
    // QTRY_COMPARE is used because focus can arrive after the click returns, through the event
    // loop.
    QTRY_COMPARE(QApplication::focusWidget(), entry("txtPrinciple"));

    // With every field empty, Calculate stops at the interest.
    click("cmdCalculate");
    QTRY_VERIFY(openMessageBox());
    QCOMPARE(openMessageBox()->text(), u"Interest is not a number."_s);
    // The number of payments is written before the interest is checked, so the empty fields still
    // produce the text "0" here.
    QCOMPARE(label("lblNumPay2")->text(), u"0"_s);
    // Closing the box keeps a modal message from outliving the test into cleanup.
    openMessageBox()->close();
}

// Every row keeps 12 payments a year. It varies the years, interest and principal, and gives the
// expected payments label, the field that should end up with focus, and the warning text.
void HomeLoanWindowTest::failureKeepsEarlierAnswersAndFocusesTheField_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("numberOfPayments");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    // The interest "eight" fails, yet 12 * 15 = 180 is still written to the payments label first.
    QTest::newRow("interest not a number") << u"15"_s << u"eight"_s << u"100000"_s << u"180"_s
                                           << u"txtInterest"_s << u"Interest is not a number."_s;
    QTest::newRow("principal not a number") << u"15"_s << u"8"_s << u"1.2.3"_s << u"180"_s
                                            << u"txtPrinciple"_s << u"Principle is not a number."_s;
    // With zero years the payments label becomes 0 before the zero-term warning appears.
    QTest::newRow("zero years") << u"0"_s << u"8"_s << u"100000"_s << u"0"_s << u"txtYear"_s
                                << u"Number of Years must not be 0."_s;
}

void HomeLoanWindowTest::failureKeepsEarlierAnswersAndFocusesTheField()
{
    QFETCH(QString, years);
    QFETCH(QString, interest);
    QFETCH(QString, principal);
    QFETCH(QString, numberOfPayments);
    QFETCH(QString, field);
    QFETCH(QString, message);

    // A first successful calculation sets known answers, so the test can show that the failing
    // second Calculate leaves them as they were.
    typeEntries(u"12"_s, u"30"_s, u"8.0"_s, u"100000"_s);
    click("cmdCalculate");
    typeEntries(u"12"_s, years, interest, principal);
    click("cmdCalculate");

    QTRY_VERIFY(openMessageBox());
    QMessageBox *box = openMessageBox();
    QCOMPARE(box->windowTitle(), u"Quorvi"_s);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->text(), message);

    // The number of payments is new; the answers of later steps keep their earlier texts.
    QCOMPARE(label("lblNumPay2")->text(), numberOfPayments);
    QCOMPARE(label("lblMonthlyPay")->text(), u"$733.76"_s);
    QCOMPARE(label("lblTotalInterest")->text(), u"$164,155.25"_s);
    QCOMPARE(label("lblTotalDue")->text(), u"$264,155.25"_s);
    // The principal keeps the text as typed, because the calculation stopped before it would
    // rewrite it as currency.
    QCOMPARE(entry("txtPrinciple")->text(), principal);

    // Only after the warning is dismissed does focus move to the field named in the row.
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!openMessageBox());
    QTRY_COMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>(field));
}

// The default rate is written in the user's own format, so Calculate reads it: with
// the defaults it meets the zero term, not an interest that is "not a number".
void HomeLoanWindowTest::defaultsReadUnderGermanSettings()
{
    // The fixture's window is destroyed first, so only one Home Loan window exists. The new one
    // gets the German settings and the fixture's own frame.
    m_window.reset();
    m_window = std::make_unique<HomeLoanWindow>(WindowContext{m_germanSettings, m_frame});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(entry("txtInterest")->text(), u"8,0"_s);

    click("cmdCalculate");
    QTRY_VERIFY(openMessageBox());
    QCOMPARE(openMessageBox()->text(), u"Number of Years must not be 0."_s);
    QTest::mouseClick(openMessageBox()->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!openMessageBox());

    // Only the prefix of the monthly payment is compared. This leaves the placement and spacing of
    // the currency symbol in German format unchecked.
    type("txtYear", u"30"_s);
    type("txtPrinciple", u"100000"_s);
    click("cmdCalculate");
    QVERIFY(!openMessageBox());
    QCOMPARE(label("lblNumPay2")->text(), u"360"_s);
    QVERIFY2(label("lblMonthlyPay")->text().startsWith(u"733,76"_s),
             qPrintable(label("lblMonthlyPay")->text()));
}

void HomeLoanWindowTest::closeButtonClosesItsSubwindow()
{
    // release() hands ownership to the subwindow. With WA_DeleteOnClose set, closing the subwindow
    // deletes it together with the Home Loan window.
    m_window->hide();
    QMdiArea area;
    QMdiSubWindow *subWindow = area.addSubWindow(m_window.release());
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    // The guarded pointer turns null once the subwindow is deleted, which is how the test sees
    // that the close really happened.
    QPointer<QMdiSubWindow> watched = subWindow;
    area.show();
    subWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // The button is searched through the subwindow because the Home Loan window is now its child.
    QPushButton *close = subWindow->findChild<QPushButton *>(u"cmdExit"_s);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    // QTRY_VERIFY waits, because the deletion of a closed widget runs later from the event loop.
    QTRY_VERIFY(watched.isNull());
    QVERIFY(area.subWindowList().isEmpty());
}

void HomeLoanWindowTest::catalogCreatesItByName()
{
    // The catalog entry for "Amour" is a calculator placed 1570 twips from the left with a top of
    // 0.
    const WindowEntry *entry = findWindowEntry(u"Amour"_s);
    QVERIFY(entry);
    QCOMPARE(entry->kind, WindowKind::Calculator);
    QCOMPARE(entry->leftTwips, 1570);
    QVERIFY(!entry->topTwips);
    // create returns a new widget; the unique_ptr here owns it and deletes it at the end of the
    // test.
    std::unique_ptr<QWidget> created(entry->create(WindowContext{m_settings, m_frame}));
    QVERIFY(qobject_cast<HomeLoanWindow *>(created.get()));
    QCOMPARE(created->objectName(), u"Amour"_s);
}

QTEST_MAIN(HomeLoanWindowTest)
#include "tst_homeloanwindow.moc"
