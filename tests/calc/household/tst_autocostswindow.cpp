// The Auto Costs window and its help dialog as a user meets them.
#include "calc/household/autocostswindow.h"
#include "calc/household/yearsownedhelpdialog.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/calculatorwindowtesting.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{

// The entries in the order of the window's columns.
const QStringList fields{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text6"_s, u"Text5"_s, u"Text7"_s};
const QStringList answers{u"Label13"_s, u"Label12"_s, u"Label14"_s}; // actual, fuel, per mile

} // namespace

class AutoCostsWindowTest : public QObject, WindowFixture<AutoCostsWindow>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAsDesigned();
    void computes_data();
    void computes();
    void zeroDivisorKeepsTheAnswers_data();
    void zeroDivisorKeepsTheAnswers();
    void clearEmptiesEverything();
    void helpLinkAsksForTheDialog();
    void helpDialogAsDesigned();

private:
    void typeAll(const QStringList &texts) const
    {
        for (qsizetype i = 0; i < fields.size(); ++i)
            typeInto(m_window.get(), fields[i], texts[i]);
    }
    QStringList answerTexts() const
    {
        QStringList texts;
        for (const QString &answer : answers)
            texts << labelOf(m_window.get(), answer)->text();
        return texts;
    }
};

void AutoCostsWindowTest::init()
{
    openWindow();
}

void AutoCostsWindowTest::cleanup()
{
    closeWindow();
}

void AutoCostsWindowTest::opensAsDesigned()
{
    QCOMPARE(m_window->objectName(), u"Form5"_s);
    QCOMPARE(m_window->windowTitle(), u"Cost of Driving Your Car"_s);
    QCOMPARE(m_window->size(), QSize(twips(6120), twips(4920)));
    const WindowEntry *entry = findWindowEntry(u"Form5"_s);
    QVERIFY(entry);
    QCOMPARE(entry->leftTwips, 1570);

    for (const QString &field : fields) {
        QLineEdit *edit = entryOf(m_window.get(), field);
        QVERIFY2(edit && edit->text().isEmpty(), qPrintable(field));
        QCOMPARE(edit->size(), QSize(twips(1215), twips(375)));
    }
    QCOMPARE(entryOf(m_window.get(), u"Text5"_s)->accessibleName(), u"Years Owned"_s);
    for (const QString &answer : answers) {
        QLabel *label = labelOf(m_window.get(), answer);
        QCOMPARE(label->size(), QSize(twips(1455), twips(375)));
        QVERIFY(label->frameShape() != QFrame::NoFrame);
    }

    // "(Help)" directly under the "Years Owned" caption, in its own colour and pointer.
    QLabel *help = labelOf(m_window.get(), u"Label11"_s);
    QLabel *years = labelOf(m_window.get(), u"Label6"_s);
    QCOMPARE(help->text(), u"(Help)"_s);
    QCOMPARE(help->y(), years->geometry().bottom() + 1);
    QCOMPARE(help->x(), years->x());
    QCOMPARE(help->palette().color(QPalette::WindowText), QColor(64, 0, 0));
    QVERIFY(help->cursor().shape() != m_window->cursor().shape());
}

void AutoCostsWindowTest::computes_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("expected"); // actual cost, total fuel cost, cost per mile

    QTest::newRow("five years at 25 MPG")
        << QStringList{u"20000"_s, u"5000"_s, u"12000"_s, u"600"_s, u"1.50"_s, u"5"_s, u"25"_s}
        << QStringList{u"$21,600.00"_s, u"$3,600.00"_s, u"$0.36"_s};
    QTest::newRow("six years at 22 MPG")
        << QStringList{u"25000"_s, u"8000"_s, u"15000"_s, u"900"_s, u"1.89"_s, u"6"_s, u"22"_s}
        << QStringList{u"$30,131.82"_s, u"$7,731.82"_s, u"$0.33"_s};
}

void AutoCostsWindowTest::computes()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    typeAll(typed);
    clickButton(m_window.get(), u"Command1"_s);
    QCOMPARE(answerTexts(), expected);
    QVERIFY(!openMessageBox());
}

void AutoCostsWindowTest::zeroDivisorKeepsTheAnswers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    QTest::newRow("no MPG") << u"Text7"_s << u"MPG must not be 0."_s;
    QTest::newRow("no miles a year") << u"Text3"_s << u"Miles Driven Each Year must not be 0."_s;
    QTest::newRow("no years") << u"Text5"_s << u"Years Owned must not be 0."_s;
}

void AutoCostsWindowTest::zeroDivisorKeepsTheAnswers()
{
    QFETCH(QString, field);
    QFETCH(QString, message);

    typeAll({u"20000"_s, u"5000"_s, u"12000"_s, u"600"_s, u"1.50"_s, u"5"_s, u"25"_s});
    clickButton(m_window.get(), u"Command1"_s);
    typeInto(m_window.get(), field, u"0"_s);
    clickButton(m_window.get(), u"Command1"_s);

    QTRY_VERIFY(openMessageBox());
    QMessageBox *box = openMessageBox();
    QCOMPARE(box->text(), message);
    QCOMPARE(answerTexts(), (QStringList{u"$21,600.00"_s, u"$3,600.00"_s, u"$0.36"_s}));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), entryOf(m_window.get(), field));
}

void AutoCostsWindowTest::clearEmptiesEverything()
{
    typeAll({u"20000"_s, u"5000"_s, u"12000"_s, u"600"_s, u"1.50"_s, u"5"_s, u"25"_s});
    clickButton(m_window.get(), u"Command1"_s);
    clickButton(m_window.get(), u"Command3"_s);

    for (const QString &field : fields)
        QVERIFY2(entryOf(m_window.get(), field)->text().isEmpty(), qPrintable(field));
    QCOMPARE(answerTexts(), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(labelOf(m_window.get(), u"Label11"_s)->text(), u"(Help)"_s);

    clickButton(m_window.get(), u"Command1"_s);
    QTRY_VERIFY(openMessageBox());
    QCOMPARE(openMessageBox()->text(), u"MPG must not be 0."_s);
}

void AutoCostsWindowTest::helpLinkAsksForTheDialog()
{
    QLabel *help = labelOf(m_window.get(), u"Label11"_s);
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(m_frame.opened, QStringList{u"Dialog"_s});

    // A press that ends off the link, or another button, is no click.
    QTest::mousePress(help, Qt::LeftButton);
    QTest::mouseRelease(help, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseClick(help, Qt::RightButton);
    QCOMPARE(m_frame.opened.size(), 1);
}

void AutoCostsWindowTest::helpDialogAsDesigned()
{
    const WindowEntry *entry = findWindowEntry(u"Dialog"_s);
    QVERIFY(entry);
    QCOMPARE(entry->kind, WindowKind::TopLevel);
    QPointer<QWidget> dialog = entry->create(WindowContext{m_settings, m_frame});
    dialog->setAttribute(Qt::WA_DeleteOnClose); // as the window opener does
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    QVERIFY(qobject_cast<YearsOwnedHelpDialog *>(dialog));
    QCOMPARE(dialog->windowTitle(), u"Years Owned Help"_s);
    QVERIFY(dialog->isWindow());
    QVERIFY(!dialog->parentWidget());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->size(), QSize(twips(4845), twips(960)));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(192, 192, 192));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(labelOf(dialog, u"Label1"_s)->text(),
             u"Enter the number of years you expect to own this vehicle."_s);

    clickButton(dialog, u"OKButton"_s);
    QTRY_VERIFY(dialog.isNull());

    // Escape closes it as well, and it goes away, not only out of sight.
    dialog = entry->create(WindowContext{m_settings, m_frame});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(dialog.isNull());
}

QTEST_MAIN(AutoCostsWindowTest)
#include "tst_autocostswindow.moc"
