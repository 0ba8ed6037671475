// The four converter windows as a user meets them: typing a number, choosing options by
// mouse and keyboard, Clear, Close, a stale answer after the entry changes, and opening
// them from the menu bar and the button bar of the real frame.
#include "core/numbers/regionalsettings.h"
#include "shell/mainframe.h"
#include "shell/windowcatalog.h"
#include "suite/twips.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Drives the four converter windows through real mouse and key events and checks their layout,
// answers, warning boxes and focus. Each test opens one window by name through the window catalog,
// using regional settings built from this United States locale, so expected answers use a comma
// for thousands and a point for decimals, as in 2,721.7086. The helpers in the unnamed namespace
// map a window name to the object names of its answer labels and buttons. The test class's private
// members find widgets inside the open window by those names. cleanup runs after every row and
// closes any warning box and the window, so each row starts with nothing on screen, while the last
// test builds a full main frame instead.
const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// The answer labels of each window, and its Clear and Close buttons.
QStringList answersOf(const QString &window)
{
    if (window == u"Form9")
        return {u"Label4"_s, u"Label5"_s};
    return {window == u"Liquid" ? u"Label3"_s : u"Label2"_s};
}
// Options are numbered from 1, so optionName(7) gives "Option7". This is the same name that
// chosenOptions reports for a checked button.
QString optionName(int number)
{
    return u"Option"_s + QString::number(number);
}
// Liquid swaps its two buttons: there Command1 is Clear and Command2 is Close, while the other
// windows use the reverse, matching closeButtonOf below.
QString clearButtonOf(const QString &window)
{
    return window == u"Liquid" ? u"Command1"_s : u"Command2"_s;
}
QString closeButtonOf(const QString &window)
{
    return window == u"Liquid" ? u"Command2"_s : u"Command1"_s;
}

} // namespace

// Each slot with a _data twin runs once per row that the twin adds, and reads its columns with
// QFETCH. The window under test is owned by m_window and is rebuilt by open for every row.
class ConversionWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void opensWithNothingChosen_data();
    void opensWithNothingChosen();
    void choosingAnOptionConverts_data();
    void choosingAnOptionConverts();
    void keyboardChoosesAndMovesTheChoice_data();
    void keyboardChoosesAndMovesTheChoice();
    void changedEntryLeavesTheAnswerUntilChosenAnew_data();
    void changedEntryLeavesTheAnswerUntilChosenAnew();
    void clearUnchoosesEveryOption_data();
    void clearUnchoosesEveryOption();
    void failureKeepsTheAnswerAndFocusesTheEntry_data();
    void failureKeepsTheAnswerAndFocusesTheEntry();
    void closeButtonCloses_data();
    void closeButtonCloses();
    void menuAndLinkOpenTheWindow_data();
    void menuAndLinkOpenTheWindow();

private:
    void open(const QString &name);
    QLineEdit *entry() const { return m_window->findChild<QLineEdit *>(u"Text1"_s); }
    QLabel *label(const QString &name) const { return m_window->findChild<QLabel *>(name); }
    QRadioButton *option(int number) const { return m_window->findChild<QRadioButton *>(optionName(number)); }
    // Collects the object names of all checked radio buttons in the window. An empty list means
    // nothing is chosen, and a one-element list also shows that a choice unchecked every other
    // option.
    QStringList chosenOptions() const
    {
        QStringList chosen;
        const QList<QRadioButton *> options = m_window->findChildren<QRadioButton *>();
        for (const QRadioButton *option : options) {
            if (option->isChecked())
                chosen << option->objectName();
        }
        return chosen;
    }
    // Clicking first gives the entry focus as a user would. Selecting all before typing makes the
    // keys replace the earlier number instead of adding to it, so typing 20 after 10 leaves 20,
    // not 1020.
    void type(const QString &text) const
    {
        QTest::mouseClick(entry(), Qt::LeftButton);
        entry()->selectAll();
        QTest::keyClicks(entry(), text);
    }
    // Clicks near the left edge, over the indicator, rather than at the centre. On a button wider
    // than its caption, the centre may fall outside the area a radio button answers to.
    void choose(int number) const { QTest::mouseClick(option(number), Qt::LeftButton, {}, QPoint(8, 8)); }
    // A missing button fails the row before any click is attempted.
    void click(const QString &button) const
    {
        QPushButton *pushButton = m_window->findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }
    // Reads the labels in answersOf order, so for Form9 the list is cubic feet first and cubic
    // inches second.
    QStringList answerTexts(const QString &window) const
    {
        QStringList texts;
        for (const QString &name : answersOf(window))
            texts << label(name)->text();
        return texts;
    }

    RegionalSettings m_settings = RegionalSettings::fromLocale(unitedStates);
    FakeFrame m_frame;
    // Holds the single window open in a row. open replaces it and cleanup destroys it, and the
    // top-level count check in cleanup depends on that.
    std::unique_ptr<QWidget> m_window;
};

// Besides finding the name, this checks that the catalog marks it as a Calculator placed 1570
// twips from the left, the same position menuAndLinkOpenTheWindow expects in the real frame. The
// method then waits until the window is active, because Tab moves, key clicks and focus checks
// need an active window.
void ConversionWindowsTest::open(const QString &name)
{
    const WindowEntry *catalogEntry = findWindowEntry(name);
    QVERIFY(catalogEntry);
    QCOMPARE(catalogEntry->kind, WindowKind::Calculator);
    QCOMPARE(catalogEntry->leftTwips, 1570);
    m_window.reset(catalogEntry->create(WindowContext{m_settings, m_frame}));
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// A warning left open by a failing row is closed first, then the window is destroyed. Waiting
// until no top-level widget remains keeps one row's widgets from taking the next row's events.
void ConversionWindowsTest::cleanup()
{
    if (QMessageBox *box = openMessageBox())
        box->close();
    m_window.reset();
    QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
}

void ConversionWindowsTest::opensWithNothingChosen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("sizeInTwips");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("Metric to English")
        << u"Form31"_s << u"Metric to English Conversion"_s << QSize(5175, 4665)
        << QStringList{u"millimeters to inches"_s,
                       u"centimeters to inches"_s,
                       u"meters to feet"_s,
                       u"meters to yards"_s,
                       u"kilometers to feet"_s,
                       u"kilometers to miles"_s,
                       u"milliliters to fluid ounces"_s,
                       u"liters to pints"_s,
                       u"liters to quarts"_s,
                       u"liters to gallons"_s,
                       u"grams to grains"_s,
                       u"grams to ounces"_s,
                       u"grams to pounds"_s,
                       u"kilograms to pounds"_s,
                       u"celsius to fahrenheit"_s};
    QTest::newRow("Liquids") << u"Liquid"_s << u"Liquids"_s << QSize(4230, 3840)
                             << QStringList{u"Cup to Pint"_s,     u"Pint to Cup"_s,     u"Cup to Quart"_s,
                                            u"Quart to Cup"_s,    u"Pint to Quart"_s,   u"Quart to Pint"_s,
                                            u"Quart to Gallon"_s, u"Gallon to Quart"_s, u"Pint to Gallon"_s,
                                            u"Gallon to Pint"_s};
    QTest::newRow("Cubic Conversions")
        << u"Form13"_s << u"Cubic Conversions"_s << QSize(5430, 2640)
        << QStringList{u"Feet to Inches"_s, u"Inches to Feet"_s, u"Yards to Feet"_s, u"Feet to Yards"_s};
    QTest::newRow("Volume by Weight")
        << u"Form9"_s << u"Find Volume of an Object by Weight"_s << QSize(5385, 2985)
        << QStringList{u"Iron"_s,     u"Steel"_s, u"Aluminum"_s, u"Lead"_s,       u"Water"_s,    u"Glass"_s,
                       u"Gasoline"_s, u"Air"_s,   u"Oxygen"_s,   u"Wood, Pine"_s, u"Wood, Oak"_s};
}

void ConversionWindowsTest::opensWithNothingChosen()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QSize, sizeInTwips);
    QFETCH(QStringList, options);

    open(window);
    QCOMPARE(m_window->objectName(), window);
    QCOMPARE(m_window->windowTitle(), title);
    // The size column is in twips and goes through twips() before it is compared with the window's
    // pixel size.
    QCOMPARE(m_window->size(), QSize(twips(sizeInTwips.width()), twips(sizeInTwips.height())));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());

    QStringList captions;
    // Looking options up by number checks both that Option1 to OptionN exist and that their
    // captions appear in the listed order. The count check below rules out extra radio buttons.
    for (int number = 1; number <= options.size(); ++number)
        captions << option(number)->text();
    QCOMPARE(captions, options);
    QCOMPARE(m_window->findChildren<QRadioButton *>().size(), options.size());
    QCOMPARE(chosenOptions(), QStringList());
    QVERIFY(entry()->text().isEmpty());
    for (const QString &answer : answerTexts(window))
        QVERIFY(answer.isEmpty());

    // The options stand on the grey panel, in one column, top to bottom in their order.
    QWidget *panel = m_window->findChild<QWidget *>(u"Shape1"_s);
    QVERIFY(panel && panel->autoFillBackground());
    QCOMPARE(panel->palette().color(QPalette::Window), QColor(192, 192, 192));
    for (int number = 1; number <= options.size(); ++number) {
        QRadioButton *current = option(number);
        QVERIFY2(panel->geometry().contains(current->geometry()), qPrintable(current->objectName()));
        QVERIFY2(m_window->rect().contains(current->geometry()), qPrintable(current->objectName()));
        QVERIFY(current->sizeHint().width() <= current->width()); // the caption is not cut
        QVERIFY(current->autoFillBackground());
        QCOMPARE(current->palette().color(current->backgroundRole()), QColor(192, 192, 192));
        // Each option must start at or below the bottom edge of the one before it, which keeps the
        // column in number order.
        if (number > 1)
            QVERIFY(current->y() >= option(number - 1)->geometry().bottom());
    }
}

// The expected strings fix both the value and its format for each window. For example, 1234567 g
// gives 2,721.7086 with a thousands separator, and 0.5 cubic inches to feet gives 0.000 at three
// decimals.
void ConversionWindowsTest::choosingAnOptionConverts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("answers");

    const auto row = [](const char *tag, const QString &window, const QString &number, int option,
                        const QStringList &answers) {
        QTest::newRow(tag) << window << number << option << answers;
    };
    row("metric, 10 mm to inches", u"Form31"_s, u"10"_s, 1, {u"0.3937"_s});
    row("metric, 100 cm to inches", u"Form31"_s, u"100"_s, 2, {u"39.37"_s});
    row("metric, 1 km to feet", u"Form31"_s, u"1"_s, 5, {u"3281"_s});
    row("metric, 5 km to miles", u"Form31"_s, u"5"_s, 6, {u"3.107"_s});
    row("metric, 100 ml to fluid ounces", u"Form31"_s, u"100"_s, 7, {u"3.38"_s});
    row("metric, 3 liters to quarts", u"Form31"_s, u"3"_s, 9, {u"3.1701"_s});
    row("metric, 1000 g to pounds", u"Form31"_s, u"1000"_s, 13, {u"2.2046"_s});
    row("metric, 1 g to pounds", u"Form31"_s, u"1"_s, 13, {u"0.0022"_s});
    row("metric, 1234567 g to pounds", u"Form31"_s, u"1234567"_s, 13, {u"2,721.7086"_s});
    row("metric, 70 kg to pounds", u"Form31"_s, u"70"_s, 14, {u"154.322"_s});
    // The Celsius rows check F = C × 9/5 + 32 at its known points: 0 gives 32, 100 gives 212, 37
    // gives 98.6, and -40 gives -40, where both scales meet.
    row("metric, 100 celsius", u"Form31"_s, u"100"_s, 15, {u"212"_s});
    row("metric, -40 celsius", u"Form31"_s, u"-40"_s, 15, {u"-40"_s});
    row("metric, 37 celsius", u"Form31"_s, u"37"_s, 15, {u"98.6"_s});
    row("metric, 0 celsius", u"Form31"_s, u"0"_s, 15, {u"32"_s});
    row("liquids, 3 cups to pints", u"Liquid"_s, u"3"_s, 1, {u"1.5"_s});
    row("liquids, 1 cup to quarts", u"Liquid"_s, u"1"_s, 3, {u"0.25"_s});
    row("liquids, 1 pint to gallons", u"Liquid"_s, u"1"_s, 9, {u"0.125"_s});
    row("liquids, 2.5 gallons to pints", u"Liquid"_s, u"2.5"_s, 10, {u"20"_s});
    row("liquids, 7 pints to gallons", u"Liquid"_s, u"7"_s, 9, {u"0.875"_s});
    // 1 cubic foot is 12 × 12 × 12 = 1,728 cubic inches. So 100 cubic inches is 100 / 1728 ≈
    // 0.0579, shown as 0.058, and 2 cubic yards is 2 × 27 = 54 cubic feet.
    row("cubic, 1 foot to inches", u"Form13"_s, u"1"_s, 1, {u"1,728.000"_s});
    row("cubic, 1 inch to feet", u"Form13"_s, u"1"_s, 2, {u"0.001"_s});
    row("cubic, 100 inches to feet", u"Form13"_s, u"100"_s, 2, {u"0.058"_s});
    row("cubic, 0.5 inches to feet", u"Form13"_s, u"0.5"_s, 2, {u"0.000"_s});
    row("cubic, 2 yards to feet", u"Form13"_s, u"2"_s, 3, {u"54.000"_s});
    row("cubic, 10 feet to yards", u"Form13"_s, u"10"_s, 4, {u"0.370"_s});
    // Each expected inches answer equals the four-decimal feet answer times 1728: 0.0160 × 1728 =
    // 27.648 and 1.4184 × 1728 = 2450.9952. The feet answer carries a thousands separator, as in
    // 11,210.7623, but the inches answer does not.
    row("volume, water, 1 pound", u"Form9"_s, u"1"_s, 5, {u"0.0160"_s, u"27.648"_s});
    row("volume, iron, 490 pounds", u"Form9"_s, u"490"_s, 1, {u"1.0000"_s, u"1728"_s});
    row("volume, air, 1 pound", u"Form9"_s, u"1"_s, 8, {u"12.3916"_s, u"21412.6848"_s});
    row("volume, lead, 1000 pounds", u"Form9"_s, u"1000"_s, 4, {u"1.4184"_s, u"2450.9952"_s});
    row("volume, oxygen, 1000 pounds", u"Form9"_s, u"1000"_s, 9, {u"11,210.7623"_s, u"19372197.2544"_s});
    row("volume, pine, 100 pounds", u"Form9"_s, u"100"_s, 10, {u"3.3333"_s, u"5759.9424"_s});
}

void ConversionWindowsTest::choosingAnOptionConverts()
{
    QFETCH(QString, window);
    QFETCH(QString, number);
    QFETCH(int, option);
    QFETCH(QStringList, answers);

    // Typing the number converts nothing by itself. Choosing the option with the mouse starts the
    // conversion, which must finish without a warning box.
    open(window);
    type(number);
    choose(option);
    QCOMPARE(chosenOptions(), QStringList{optionName(option)});
    QCOMPARE(answerTexts(window), answers);
    QVERIFY(!openMessageBox());
}

// Down moves the choice from Option1 to Option2 and Up moves it back. The gap columns let a row
// walk further with Down; for example, Form31 takes six steps from Option1 to Option7, where 100
// ml gives 3.38.
void ConversionWindowsTest::keyboardChoosesAndMovesTheChoice_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("firstOption");  // answers after the space bar on Option1
    QTest::addColumn<QStringList>("secondOption"); // after the down arrow
    QTest::addColumn<int>("gapBefore");            // an option that follows a gap, or 0
    QTest::addColumn<QStringList>("afterGap");     // its answers when reached by the down arrow

    QTest::newRow("Metric to English") << u"Form31"_s << u"100"_s << QStringList{u"3.937"_s}
                                       << QStringList{u"39.37"_s} << 7 << QStringList{u"3.38"_s};
    QTest::newRow("Liquids") << u"Liquid"_s << u"8"_s << QStringList{u"4"_s} << QStringList{u"16"_s} << 0
                             << QStringList();
    QTest::newRow("Cubic Conversions") << u"Form13"_s << u"2"_s << QStringList{u"3,456.000"_s}
                                       << QStringList{u"0.001"_s} << 0 << QStringList();
    QTest::newRow("Volume by Weight") << u"Form9"_s << u"974"_s << QStringList{u"1.9878"_s, u"3434.9184"_s}
                                      << QStringList{u"2.0000"_s, u"3456"_s} << 0 << QStringList();
}

void ConversionWindowsTest::keyboardChoosesAndMovesTheChoice()
{
    QFETCH(QString, window);
    QFETCH(QString, number);
    QFETCH(QStringList, firstOption);
    QFETCH(QStringList, secondOption);
    QFETCH(int, gapBefore);
    QFETCH(QStringList, afterGap);

    open(window);
    type(number);
    // The entry comes first in the tab order, then the options.
    QTest::keyClick(entry(), Qt::Key_Tab);
    // QTRY_ is used because focus moves through the event loop. Tab only gives focus and must not
    // check the option.
    QTRY_COMPARE(QApplication::focusWidget(), option(1));
    QCOMPARE(chosenOptions(), QStringList());

    // Space on the focused option checks it and converts; for Form31, 100 mm gives 3.937 inches.
    QTest::keyClick(option(1), Qt::Key_Space);
    QCOMPARE(chosenOptions(), QStringList{u"Option1"_s});
    QCOMPARE(answerTexts(window), firstOption);

    // In a radio group the arrow keys move both the check and the focus, and the move alone
    // converts the newly chosen option.
    QTest::keyClick(option(1), Qt::Key_Down);
    QCOMPARE(chosenOptions(), QStringList{u"Option2"_s});
    QCOMPARE(QApplication::focusWidget(), option(2));
    QCOMPARE(answerTexts(window), secondOption);

    QTest::keyClick(option(2), Qt::Key_Up);
    QCOMPARE(chosenOptions(), QStringList{u"Option1"_s});
    QCOMPARE(answerTexts(window), firstOption);

    // Zero skips this part. Each Down goes to the option holding the choice at that moment, so
    // gapBefore - 1 steps from Option1 end on Option gapBefore.
    if (gapBefore) {
        for (int from = 1; from < gapBefore; ++from)
            QTest::keyClick(option(from), Qt::Key_Down);
        QCOMPARE(chosenOptions(), QStringList{optionName(gapBefore)});
        QCOMPARE(answerTexts(window), afterGap);
    }
}

// Worked Form31 row: 10 mm gives 0.3937. After typing 20, pressing Enter and clicking Option1
// again, the answer is still 0.3937. Choosing Option2 converts 20 cm to 7.874, and choosing
// Option1 again converts 20 mm to 0.7874.
void ConversionWindowsTest::changedEntryLeavesTheAnswerUntilChosenAnew_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("answersBefore"); // Option1, then Option2 and Option1 again
    QTest::addColumn<QStringList>("answersAfterOther");
    QTest::addColumn<QStringList>("answersAfter");

    QTest::newRow("Metric to English") << u"Form31"_s << u"10"_s << u"20"_s << QStringList{u"0.3937"_s}
                                       << QStringList{u"7.874"_s} << QStringList{u"0.7874"_s};
    QTest::newRow("Liquids") << u"Liquid"_s << u"3"_s << u"5"_s << QStringList{u"1.5"_s}
                             << QStringList{u"10"_s} << QStringList{u"2.5"_s};
    QTest::newRow("Cubic Conversions") << u"Form13"_s << u"1"_s << u"1728"_s << QStringList{u"1,728.000"_s}
                                       << QStringList{u"1.000"_s} << QStringList{u"2,985,984.000"_s};
    QTest::newRow("Volume by Weight")
        << u"Form9"_s << u"490"_s << u"980"_s << QStringList{u"1.0000"_s, u"1728"_s}
        << QStringList{u"2.0123"_s, u"3477.2544"_s} << QStringList{u"2.0000"_s, u"3456"_s};
}

void ConversionWindowsTest::changedEntryLeavesTheAnswerUntilChosenAnew()
{
    QFETCH(QString, window);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, answersBefore);
    QFETCH(QStringList, answersAfterOther);
    QFETCH(QStringList, answersAfter);

    open(window);
    type(before);
    choose(1);
    QCOMPARE(answerTexts(window), answersBefore);

    // A new number, Enter, and a click on the option already chosen convert nothing.
    type(after);
    QTest::keyClick(entry(), Qt::Key_Return);
    // Clicking the option that is already checked keeps it checked and is not a new choice, so no
    // conversion runs.
    choose(1);
    QCOMPARE(chosenOptions(), QStringList{u"Option1"_s});
    QCOMPARE(answerTexts(window), answersBefore);

    // Only a change of option converts, and it uses the number now in the entry.
    choose(2);
    QCOMPARE(answerTexts(window), answersAfterOther);
    choose(1);
    QCOMPARE(answerTexts(window), answersAfter);
}

// Each row tag names the button that is Clear in that window, matching clearButtonOf. The option's
// answers for 5, such as 5 grams to pounds giving 0.0110 or 5 gallons to quarts giving 20, prove
// that a fresh conversion happens after Clear.
void ConversionWindowsTest::clearUnchoosesEveryOption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("answersOfFive"); // that option's answers for the number 5

    QTest::newRow("Metric to English, Clear is Command2") << u"Form31"_s << 13 << QStringList{u"0.0110"_s};
    QTest::newRow("Liquids, Clear is Command1") << u"Liquid"_s << 8 << QStringList{u"20"_s};
    QTest::newRow("Cubic Conversions, Clear is Command2") << u"Form13"_s << 4 << QStringList{u"0.185"_s};
    QTest::newRow("Volume by Weight, Clear is Command2")
        << u"Form9"_s << 11 << QStringList{u"0.0980"_s, u"169.344"_s};
}

void ConversionWindowsTest::clearUnchoosesEveryOption()
{
    QFETCH(QString, window);
    QFETCH(int, option);
    QFETCH(QStringList, answersOfFive);

    open(window);
    // 7 is typed first so that its answer cannot match the answer expected for 5 afterwards.
    type(u"7"_s);
    choose(option);
    QVERIFY(!label(answersOf(window).first())->text().isEmpty());

    // Clear unchecks every option, so choosing the same option again below counts as a real change
    // that converts.
    click(clearButtonOf(window));
    QCOMPARE(chosenOptions(), QStringList());
    QVERIFY(entry()->text().isEmpty());
    for (const QString &answer : answerTexts(window))
        QVERIFY(answer.isEmpty());

    // The same option, chosen again, converts the next number.
    type(u"5"_s);
    choose(option);
    QCOMPARE(chosenOptions(), QStringList{optionName(option)});
    QCOMPARE(answerTexts(window), answersOfFive);
}

// Each row first converts 1 with Option1, then types a number that fails under another option. The
// written column counts the answers replaced before the failure; Form9 writes cubic feet and then
// stops at cubic inches.
void ConversionWindowsTest::failureKeepsTheAnswerAndFocusesTheEntry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("written"); // answers written before the step that stops
    QTest::addColumn<QString>("message");

    // 1e999 is already beyond the largest double, about 1.8e308, so the number itself is refused.
    // By contrast, -1e308 gallons × 8 pints and 1e308 cubic yards × 27 cubic feet fit as entries,
    // but their answers do not.
    QTest::newRow("metric, number beyond the range")
        << u"Form31"_s << 5 << u"1e999"_s << 0 << u"The number is too large."_s;
    QTest::newRow("liquids, answer beyond the range")
        << u"Liquid"_s << 10 << u"-1e308"_s << 0 << u"The answer is too large to show."_s;
    QTest::newRow("cubic, answer beyond the range")
        << u"Form13"_s << 3 << u"1e308"_s << 0 << u"The answer is too large to show."_s;
    // A pound of water gives 1/62.5 = 0.0160 cubic feet. So 1e307 pounds is 1.6e305 cubic feet,
    // which fits, but times 1728 it is about 2.8e308 cubic inches, past the double range.
    QTest::newRow("volume, cubic inches beyond the range after the cubic feet")
        << u"Form9"_s << 5 << u"1e307"_s << 1 << u"Cubic Inches is too large for this weight."_s;
}

void ConversionWindowsTest::failureKeepsTheAnswerAndFocusesTheEntry()
{
    QFETCH(QString, window);
    QFETCH(int, option);
    QFETCH(QString, number);
    QFETCH(int, written);
    QFETCH(QString, message);

    open(window);
    type(u"1"_s);
    choose(1);
    const QStringList before = answerTexts(window);
    type(number);
    choose(option);

    // The warning box opens through the event loop, hence QTRY_. While it is open, the test checks
    // the answers and the chosen option.
    QTRY_VERIFY(openMessageBox());
    QMessageBox *box = openMessageBox();
    QCOMPARE(box->windowTitle(), u"Quorvi"_s);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->text(), message);
    const QStringList after = answerTexts(window);
    // Answers at indices below written must hold new, non-empty text, and the rest must keep the
    // text from the first conversion.
    for (int index = 0; index < after.size(); ++index) {
        if (index < written)
            QVERIFY(after[index] != before[index] && !after[index].isEmpty());
        else
            QCOMPARE(after[index], before[index]);
    }
    // The failing option stays checked even though its conversion stopped.
    QCOMPARE(chosenOptions(), QStringList{optionName(option)});

    // After OK, focus must return to the entry so the user can correct the number.
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!openMessageBox());
    QTRY_COMPARE(QApplication::focusWidget(), entry());
}

void ConversionWindowsTest::closeButtonCloses_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Metric to English") << u"Form31"_s;
    QTest::newRow("Liquids") << u"Liquid"_s;
    QTest::newRow("Cubic Conversions") << u"Form13"_s;
    QTest::newRow("Volume by Weight") << u"Form9"_s;
}

void ConversionWindowsTest::closeButtonCloses()
{
    QFETCH(QString, window);

    open(window);
    // The Close button's object name differs per window, so it is found through closeButtonOf.
    // Checking both captions confirms that mapping and clearButtonOf.
    QPushButton *close = m_window->findChild<QPushButton *>(closeButtonOf(window));
    QVERIFY(close);
    QCOMPARE(close->text(), u"Close"_s);
    QCOMPARE(m_window->findChild<QPushButton *>(clearButtonOf(window))->text(), u"Clear"_s);
    QTest::mouseClick(close, Qt::LeftButton);
    // QTRY_ waits for the close to take effect through the event loop.
    QTRY_VERIFY(!m_window->isVisible());
}

// Each row gives the menu action, the label on the root panel frmBar that opens a category panel,
// that panel's object name, and the link label inside it that opens the window.
void ConversionWindowsTest::menuAndLinkOpenTheWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("categoryButton"); // on the root panel
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("link");

    QTest::newRow("Metric to English")
        << u"Form31"_s << u"mnuMetEng"_s << u"Label2"_s << u"English"_s << u"Label5"_s;
    QTest::newRow("Liquids") << u"Liquid"_s << u"mnuPelinor"_s << u"Label6"_s << u"Meas"_s << u"Label7"_s;
    QTest::newRow("Cubic Conversions")
        << u"Form13"_s << u"mnuCubic"_s << u"Label6"_s << u"Meas"_s << u"Label5"_s;
    QTest::newRow("Volume by Weight")
        << u"Form9"_s << u"mnuVbyW"_s << u"Label3"_s << u"Mass"_s << u"Label5"_s;
}

void ConversionWindowsTest::menuAndLinkOpenTheWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, menuEntry);
    QFETCH(QString, categoryButton);
    QFETCH(QString, panel);
    QFETCH(QString, link);

    QTemporaryDir programDir; // no click.wav: the (silent, offscreen) default sound
    MainFrame frame(
        FrameSetup{m_settings, unitedStates, windowCatalog(), programDir.path(), ClickSound::Output::None});
    frame.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Returns the active MDI sub-window only when it holds the window under test and null
    // otherwise, so the QTRY_ checks wait for that window and not just any window.
    const auto openWindow = [&]() -> QMdiSubWindow * {
        QMdiSubWindow *active = frame.workspace()->activeSubWindow();
        return active && active->widget()->objectName() == window ? active : nullptr;
    };

    // The menu entry is enabled and opens the window beside the panels.
    QAction *action = frame.findChild<QAction *>(menuEntry);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    // trigger() runs the action as a menu click would. The sub-window's x must then equal the
    // 1570-twip left position that open checks in the catalog.
    action->trigger();
    QTRY_VERIFY(openWindow());
    QCOMPARE(openWindow()->x(), twips(1570));
    // QPointer becomes null when the sub-window is deleted, which tells the test below whether
    // closing destroys it.
    QPointer<QMdiSubWindow> fromMenu = openWindow();

    // The panel's link brings the same window back, as the user left it.
    fromMenu->widget()->findChild<QLineEdit *>(u"Text1"_s)->setText(u"42"_s);
    // The 42 marks this instance. Seeing it again after the link click shows the link reused the
    // open window instead of creating a second one.
    QWidget *root = frame.findChild<QWidget *>(u"frmBar"_s);
    QVERIFY(root);
    QTest::mouseClick(root->findChild<QLabel *>(categoryButton), Qt::LeftButton);
    QWidget *category = frame.findChild<QWidget *>(panel);
    QVERIFY(category);
    QTest::mouseClick(category->findChild<QLabel *>(link), Qt::LeftButton);
    QTRY_COMPARE(openWindow(), fromMenu.data());
    QCOMPARE(fromMenu->widget()->findChild<QLineEdit *>(u"Text1"_s)->text(), u"42"_s);

    // Closed, the link opens it anew.
    fromMenu->close();
    // Waiting for null shows that closing deletes the sub-window, so the next link click must
    // build a new one, which its empty entry confirms.
    QTRY_VERIFY(fromMenu.isNull());
    QTest::mouseClick(category->findChild<QLabel *>(link), Qt::LeftButton);
    QTRY_VERIFY(openWindow());
    QVERIFY(openWindow()->widget()->findChild<QLineEdit *>(u"Text1"_s)->text().isEmpty());
    // Exactly one widget with this name among the frame's descendants shows that the closed copy
    // is gone and that no duplicate was made.
    QCOMPARE(frame.findChildren<QWidget *>(window).size(), 1);
}

QTEST_MAIN(ConversionWindowsTest)
#include "tst_conversionwindows.moc"
