// The Sales Tax and Appliance Cost windows as a user meets them: typing, clicking,
// reading the answers, and the warning when a result leaves the number range.
#include "calc/household/appliancecostwindow.h"
#include "calc/household/salestaxwindow.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/calculatorwindowtesting.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

class MoneyWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void bothOpenAsDesigned_data();
    void bothOpenAsDesigned();
    void salesTaxComputesAndClears();
    void salesTaxBeyondTheRangeWarnsAndKeepsAnswers();
    void applianceComputes_data();
    void applianceComputes();
    void applianceClears();

private:
    // Opens the window the catalog makes under that name, shown and active.
    QWidget *open(const QString &name)
    {
        const WindowEntry *entry = findWindowEntry(name);
        if (!entry)
            return nullptr;
        m_window.reset(entry->create(WindowContext{m_settings, m_frame}));
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return nullptr;
        return m_window.get();
    }

    RegionalSettings m_settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame m_frame;
    std::unique_ptr<QWidget> m_window;
};

void MoneyWindowsTest::cleanup()
{
    if (QMessageBox *box = openMessageBox())
        box->close();
    m_window.reset();
    QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
}

void MoneyWindowsTest::bothOpenAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("sizeTwips");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("Sales Tax") << u"Form1"_s << u"Sales Tax"_s << QSize(4995, 2775)
                               << QStringList{u"Text1"_s, u"Text2"_s}
                               << QStringList{u"Label5"_s, u"Label6"_s};
    QTest::newRow("Appliance Cost") << u"Form12"_s << u"What an Appliance Will Cost You"_s
                                    << QSize(4785, 3930)
                                    << QStringList{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s}
                                    << QStringList{u"Label1"_s};
}

void MoneyWindowsTest::bothOpenAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, sizeTwips);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, answers);

    const WindowEntry *entry = findWindowEntry(name);
    QVERIFY(entry);
    QCOMPARE(entry->kind, WindowKind::Calculator);
    QCOMPARE(entry->leftTwips, 1570);
    QWidget *window = open(name);
    QVERIFY(window);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), QSize(twips(sizeTwips.width()), twips(sizeTwips.height())));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    for (const QString &field : entries) {
        QLineEdit *edit = entryOf(window, field);
        QVERIFY2(edit && edit->text().isEmpty(), qPrintable(field));
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        QVERIFY(!edit->accessibleName().isEmpty());
    }
    for (const QString &answer : answers) {
        QLabel *label = labelOf(window, answer);
        QVERIFY2(label && label->text().isEmpty(), qPrintable(answer));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(label->font().bold());
    }
}

void MoneyWindowsTest::salesTaxComputesAndClears()
{
    QWidget *window = open(u"Form1"_s);
    QVERIFY(window);
    QVERIFY(labelOf(window, u"Label3"_s)->font().underline());
    QCOMPARE(labelOf(window, u"Label1"_s)->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    typeInto(window, u"Text1"_s, u"19.99"_s);
    typeInto(window, u"Text2"_s, u"6.5"_s);
    clickButton(window, u"Command1"_s);
    QCOMPARE(labelOf(window, u"Label5"_s)->text(), u"$1.30"_s);
    QCOMPARE(labelOf(window, u"Label6"_s)->text(), u"$21.29"_s);
    QVERIFY(!openMessageBox());

    clickButton(window, u"Command3"_s);
    for (const QString &name : {u"Text1"_s, u"Text2"_s})
        QVERIFY(entryOf(window, name)->text().isEmpty());
    for (const QString &name : {u"Label5"_s, u"Label6"_s})
        QVERIFY(labelOf(window, name)->text().isEmpty());
    QCOMPARE(labelOf(window, u"Label4"_s)->text(), u"Total Cost"_s); // captions stay

    // Compute on the emptied window: no tax on nothing.
    clickButton(window, u"Command1"_s);
    QCOMPARE(labelOf(window, u"Label5"_s)->text(), u"$0.00"_s);
    QCOMPARE(labelOf(window, u"Label6"_s)->text(), u"$0.00"_s);
}

void MoneyWindowsTest::salesTaxBeyondTheRangeWarnsAndKeepsAnswers()
{
    QWidget *window = open(u"Form1"_s);
    QVERIFY(window);
    typeInto(window, u"Text1"_s, u"100"_s);
    typeInto(window, u"Text2"_s, u"7"_s);
    clickButton(window, u"Command1"_s);

    typeInto(window, u"Text2"_s, u"1E309"_s);
    clickButton(window, u"Command1"_s);
    QTRY_VERIFY(openMessageBox());
    QMessageBox *box = openMessageBox();
    QCOMPARE(box->windowTitle(), u"Quorvi"_s);
    QCOMPARE(box->text(), u"% Sales Tax is too large."_s);
    QCOMPARE(labelOf(window, u"Label5"_s)->text(), u"$7.00"_s);
    QCOMPARE(labelOf(window, u"Label6"_s)->text(), u"$107.00"_s);

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), entryOf(window, u"Text2"_s));
}

void MoneyWindowsTest::applianceComputes_data()
{
    QTest::addColumn<QStringList>("typed"); // price, watts, charge per kilowatt-hour, hours
    QTest::addColumn<QString>("costPerMonth");

    QTest::newRow("500, 1200 W, 0.12, 30 h")
        << QStringList{u"500"_s, u"1200"_s, u"0.12"_s, u"30"_s} << u"$7.10"_s;
    QTest::newRow("900, 700 W, 0.09, 100 h")
        << QStringList{u"900"_s, u"700"_s, u"0.09"_s, u"100"_s} << u"$11.30"_s;
    QTest::newRow("nothing typed") << QStringList{u""_s, u""_s, u""_s, u""_s} << u"$0.00"_s;
}

void MoneyWindowsTest::applianceComputes()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, costPerMonth);

    QWidget *window = open(u"Form12"_s);
    QVERIFY(window);
    const QStringList fields{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s};
    for (qsizetype i = 0; i < fields.size(); ++i)
        typeInto(window, fields[i], typed[i]);
    clickButton(window, u"Command1"_s);
    QCOMPARE(labelOf(window, u"Label1"_s)->text(), costPerMonth);
    QVERIFY(!openMessageBox());
}

void MoneyWindowsTest::applianceClears()
{
    QWidget *window = open(u"Form12"_s);
    QVERIFY(window);
    typeInto(window, u"Text1"_s, u"900"_s);
    typeInto(window, u"Text2"_s, u"700"_s);
    typeInto(window, u"Text3"_s, u"0.09"_s);
    typeInto(window, u"Text4"_s, u"100"_s);
    clickButton(window, u"Command1"_s);
    clickButton(window, u"Command3"_s);

    for (const QString &name : {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s})
        QVERIFY2(entryOf(window, name)->text().isEmpty(), qPrintable(name));
    QVERIFY(labelOf(window, u"Label1"_s)->text().isEmpty());
    QCOMPARE(labelOf(window, u"Label7"_s)->text(), u"Cost per Month"_s);
    QCOMPARE(labelOf(window, u"Label8"_s)->text(), u"(15 year life-span)"_s);
}

QTEST_MAIN(MoneyWindowsTest)
#include "tst_moneywindows.moc"
