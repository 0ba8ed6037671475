// The three number windows as a user meets them: typing, clicking, reading the answers.
#include "calc/numbers/fractiontodecimalwindow.h"
#include "calc/numbers/numbertobinarywindow.h"
#include "calc/numbers/primenumberswindow.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/userinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Each slot opens one window by its catalog name, drives it through the object names of its
// children, and reads the results back. The window is built with fixed United States settings and
// a FakeFrame. The cleanup slot destroys the window after every slot.
class NumberWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Resetting the window and then requiring zero top-level widgets catches any window or message
    // box that a slot left open, so the next slot starts from an empty screen.
    void cleanup();

    void opensWithItsDesignTexts_data();
    void opensWithItsDesignTexts();

    void fractionComputesAndClears();
    void fractionZeroDenominatorKeepsAnswerAndFocusesIt();

    void binaryConvertsAndClears();
    void binaryTooBigKeepsTheAnswer_data();
    void binaryTooBigKeepsTheAnswer();
    void binaryNegativeOrFractionEmptiesTheAnswerSilently();

    void primeAnswersReplaceEachOtherAndClear();
    void primeOutOfRangeIsReported();

private:
    // Finds the catalog entry by name and builds the window with this fixture's settings and
    // frame. It then waits until the window is active, so that typed keys and mouse clicks reach
    // it.
    void open(const QString &name)
    {
        const WindowEntry *entry = findWindowEntry(name);
        QVERIFY2(entry, qPrintable(name));
        // reset deletes any window the fixture still owns before taking the new one.
        m_window.reset(entry->create(WindowContext{m_settings, m_frame}));
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // findChild searches all descendants by object name and returns null when none matches.
    QLineEdit *entry(const char *name) const { return m_window->findChild<QLineEdit *>(QLatin1String(name)); }
    // A missing label yields a marker text instead of a null pointer, so a wrong object name shows
    // up as a readable QCOMPARE mismatch.
    QString answer(const char *name) const
    {
        const QLabel *label = m_window->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : u"(no such label)"_s;
    }
    void click(const char *button) const { clickButton(m_window.get(), button); }
    void type(const char *field, const QString &text) const { typeInto(m_window.get(), field, text); }
    // Types into the one entry Text1, presses the button and reads the answer.
    QString answerAfter(const QString &text, const char *button, const char *answerLabel) const
    {
        type("Text1", text);
        click(button);
        return answer(answerLabel);
    }
    // The warning that a click opened: its face and text; closes it with OK.
    void acceptWarning(const QString &message) const
    {
        // QTRY_VERIFY keeps processing events until openMessageBox reports a box or the default
        // timeout runs out. The next line then fetches that box.
        QTRY_VERIFY(openMessageBox());
        QMessageBox *box = openMessageBox();
        QCOMPARE(box->windowTitle(), u"Quorvi"_s);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QCOMPARE(box->text(), message);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        // Waiting until the box is gone lets later checks, such as the focus checks, see the
        // window again.
        QTRY_VERIFY(!openMessageBox());
    }

    // With United States settings the full stop is the decimal separator and the comma groups
    // thousands. This keeps expected answers like "0.125" and the "3,000" case independent of the
    // machine's locale.
    RegionalSettings m_settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame m_frame;
    // Owns the window under test. open replaces it and cleanup deletes it.
    std::unique_ptr<QWidget> m_window;
};

void NumberWindowsTest::cleanup()
{
    m_window.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void NumberWindowsTest::opensWithItsDesignTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // The design size is in twips. opensWithItsDesignTexts converts each side with twips() before
    // comparing it with the pixel size.
    QTest::addColumn<QSize>("sizeTwips");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("buttons"); // objectName=caption, top to bottom
    // Labels are given as "objectName=text", in the same form as the buttons.
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("Fraction to Decimal")
        << u"Form11"_s << u"Fractions to Decimal"_s << QSize(4680, 1815)
        << QStringList{u"Text1"_s, u"Text2"_s}
        << QStringList{u"Command2=Compute"_s, u"Command3=Clear"_s, u"Command1=Close"_s}
        << QStringList{u"Label1=Numerator"_s, u"Label2=Denominator"_s};
    QTest::newRow("Number to Binary")
        << u"frmBinary"_s << u"Number To Binary Conversion"_s << QSize(4710, 2040) << QStringList{u"Text1"_s}
        << QStringList{u"Command1=Convert"_s, u"Command3=Clear"_s, u"Command2=Close"_s}
        << QStringList{u"Label1=Enter A Number 1 - 255"_s, u"Label2=Binary Equivalent"_s};
    QTest::newRow("Prime Numbers") << u"frmPrime"_s << u"Prime Numbers"_s << QSize(4020, 1785)
                                   << QStringList{u"Text1"_s}
                                   << QStringList{u"Command1=Calculate"_s, u"Command2=Clear"_s,
                                                  u"Command3=Close"_s}
                                   << QStringList{u"Label1=Enter Number"_s};
}

void NumberWindowsTest::opensWithItsDesignTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, sizeTwips);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, captions);

    open(name);
    QCOMPARE(m_window->objectName(), name);
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(m_window->size(), QSize(twips(sizeTwips.width()), twips(sizeTwips.height())));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());

    for (const QString &field : entries) {
        const QLineEdit *edit = m_window->findChild<QLineEdit *>(field);
        QVERIFY2(edit, qPrintable(field));
        QVERIFY(edit->text().isEmpty());
        // The mask test lets the alignment also carry a vertical flag.
        QVERIFY(edit->alignment() & Qt::AlignHCenter);
        QVERIFY(edit->acceptDrops());
        QVERIFY(!edit->accessibleName().isEmpty());
    }
    // Starting below zero lets the first button pass at any y, including 0.
    int previousTop = -1;
    for (const QString &button : buttons) {
        // In all rows the text has exactly one '=', so element 0 is the object name and element 1
        // is the caption.
        const QStringList nameAndCaption = button.split(u'=');
        const QPushButton *pushButton = m_window->findChild<QPushButton *>(nameAndCaption[0]);
        QVERIFY2(pushButton, qPrintable(button));
        QCOMPARE(pushButton->text(), nameAndCaption[1]);
        QCOMPARE(pushButton->size(), QSize(twips(1215), twips(335)));
        QVERIFY(pushButton->y() > previousTop); // one column, in this order
        previousTop = pushButton->y();
    }
    for (const QString &caption : captions) {
        const QStringList nameAndText = caption.split(u'=');
        const QLabel *label = m_window->findChild<QLabel *>(nameAndText[0]);
        QVERIFY2(label, qPrintable(caption));
        QCOMPARE(label->text(), nameAndText[1]);
        // Captions are checked for a dark red text colour and a bold font.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QVERIFY(label->font().bold());
    }
}

void NumberWindowsTest::fractionComputesAndClears()
{
    open(u"Form11"_s);
    QCOMPARE(entry("Text1")->font().family(), u"Arial"_s);

    type("Text1", u"22"_s);
    type("Text2", u"7"_s);
    click("Command2");
    // 22 / 7 is written to 15 significant digits.
    QCOMPARE(answer("Label3"), u"3.14285714285714"_s);

    type("Text1", u"3,000"_s); // the grouping comma ends the number: 3
    type("Text2", u"4"_s);
    click("Command2");
    // 3 / 4 gives 0.75, and no warning may appear.
    QCOMPARE(answer("Label3"), u"0.75"_s);
    QVERIFY(!openMessageBox());

    click("Command3");
    QVERIFY(entry("Text1")->text().isEmpty());
    QVERIFY(entry("Text2")->text().isEmpty());
    QVERIFY(answer("Label3").isEmpty());
    // Clear empties the two entries and the answer label only.
    QCOMPARE(answer("Label1"), u"Numerator"_s); // captions stay
}

void NumberWindowsTest::fractionZeroDenominatorKeepsAnswerAndFocusesIt()
{
    open(u"Form11"_s);
    type("Text1", u"1"_s);
    type("Text2", u"8"_s);
    click("Command2");
    // The first Compute leaves 0.125 in the answer. "zero" has no digits, and the expected warning
    // shows it is taken as a denominator of 0.
    type("Text2", u"zero"_s);
    click("Command2");

    acceptWarning(u"Denominator must not be 0."_s);
    QCOMPARE(answer("Label3"), u"0.125"_s);
    // Focus moves to the denominator only after the box closes, so the check polls.
    QTRY_COMPARE(QApplication::focusWidget(), entry("Text2"));
}

void NumberWindowsTest::binaryConvertsAndClears()
{
    open(u"frmBinary"_s);
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(255, 255, 0));
    QVERIFY(m_window->findChild<QLabel *>(u"Label2"_s)->font().underline());

    // 200 = 128 + 64 + 8 gives 11001000. "7.0" counts as 7, and the answer is always padded to
    // eight digits: 00000111.
    QCOMPARE(answerAfter(u"200"_s, "Command1", "Label3"), u"11001000"_s);
    QCOMPARE(answerAfter(u"7.0"_s, "Command1", "Label3"), u"00000111"_s);
    QVERIFY(!openMessageBox());

    click("Command3");
    QVERIFY(entry("Text1")->text().isEmpty());
    QVERIFY(answer("Label3").isEmpty());
}

// 256 and 255.5 are both above 255, and an empty entry is also expected to raise the too-big
// warning.
void NumberWindowsTest::binaryTooBigKeepsTheAnswer_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("256") << u"256"_s;
    QTest::newRow("255.5") << u"255.5"_s;
    QTest::newRow("empty") << QString();
}

void NumberWindowsTest::binaryTooBigKeepsTheAnswer()
{
    QFETCH(QString, entry);

    open(u"frmBinary"_s);
    QCOMPARE(answerAfter(u"5"_s, "Command1", "Label3"), u"00000101"_s);
    // The earlier answer 00000101 for 5 must survive the rejected entry.
    QCOMPARE(answerAfter(entry, "Command1", "Label3"), u"00000101"_s); // kept
    acceptWarning(u"Number too big!"_s);
    // The rejected text stays in the entry as typed.
    QCOMPARE(this->entry("Text1")->text(), entry);

    // Still usable afterwards.
    QCOMPARE(answerAfter(u"255"_s, "Command1", "Label3"), u"11111111"_s);
}

void NumberWindowsTest::binaryNegativeOrFractionEmptiesTheAnswerSilently()
{
    open(u"frmBinary"_s);
    // 128 runs first each time so that an emptied answer is visible. Then -1 and 3.5 must clear it
    // without any message box.
    for (const QString &number : {u"-1"_s, u"3.5"_s}) {
        QCOMPARE(answerAfter(u"128"_s, "Command1", "Label3"), u"10000000"_s);
        QVERIFY2(answerAfter(number, "Command1", "Label3").isEmpty(), qPrintable(number));
        QVERIFY(!openMessageBox());
    }
}

void NumberWindowsTest::primeAnswersReplaceEachOtherAndClear()
{
    open(u"frmPrime"_s);
    // 7.4 is tested as 7, which is prime. 7.5 is tested as 8, which is not. 32749 is the largest
    // prime that still fits in 16 bits.
    QCOMPARE(answerAfter(u"7.4"_s, "Command1", "Label2"), u"prime"_s);
    QCOMPARE(answerAfter(u"7.5"_s, "Command1", "Label2"), u"not prime"_s);
    QCOMPARE(answerAfter(u"32749"_s, "Command1", "Label2"), u"prime"_s);
    QVERIFY(!openMessageBox());

    click("Command2");
    QVERIFY(entry("Text1")->text().isEmpty());
    QVERIFY(answer("Label2").isEmpty());
}

void NumberWindowsTest::primeOutOfRangeIsReported()
{
    open(u"frmPrime"_s);
    // "12abc" is tested as 12, which is not prime. Then 40000 lies outside -32768..32767, so the
    // warning appears, "not prime" stays, and focus returns to Text1.
    QCOMPARE(answerAfter(u"12abc"_s, "Command1", "Label2"), u"not prime"_s);
    QCOMPARE(answerAfter(u"40000"_s, "Command1", "Label2"), u"not prime"_s); // kept
    acceptWarning(u"Number must be from -32768 to 32767."_s);
    QTRY_COMPARE(QApplication::focusWidget(), entry("Text1"));
}

QTEST_MAIN(NumberWindowsTest)
#include "tst_numberwindows.moc"
