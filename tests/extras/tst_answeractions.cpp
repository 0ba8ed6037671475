// The answer boxes' menu and drag, and the entry fields' read markers, on windows
// inside a host that offers the extras the way the frame does; switched off, the
// windows behave and look exactly as windows without them.
#include "calc/conversions/metrictoenglishwindow.h"
#include "calc/geometry/areawindow.h"
#include "core/numbers/numberrules.h"
#include "extras/answeractions.h"
#include "extras/calculatorextras.h"
#include "extras/entryreading.h"
#include "shell/windowcatalog.h"
#include "suite/calculatorwindow.h"
#include "support/fakeframe.h"
#include "support/userinput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace calcwindow;

namespace
{

// United States numbers group with a comma and mark decimals with a point; German numbers do the
// reverse, which the drag rows rely on.
const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// A leniently and a strictly read entry and one answer.
class SampleWindow : public CalculatorWindow
{
public:
    explicit SampleWindow(QWidget *parent = nullptr) : CalculatorWindow(parent)
    {
        setObjectName(u"Sample"_s);
        lenient->setObjectName(u"txtLenient"_s);
        strict->setObjectName(u"txtStrict"_s);
        answer->setObjectName(u"lblAnswer"_s);
        lenient->setGeometry(10, 10, 120, 25);
        strict->setGeometry(10, 50, 120, 25);
        answer->setGeometry(140, 10, 120, 25);
        caption->setGeometry(140, 50, 120, 25);
        setUpCalculatorWindow(4500, 1500);
        // The keys are the object names set just above, which is how each entry is tied to its
        // reading, so the names must be set before makeEntry.
        const FieldReadings fields{{u"txtLenient"_s, Reading::Lenient}, {u"txtStrict"_s, Reading::Strict}};
        makeEntry(lenient, caption, fields);
        makeEntry(strict, caption, fields);
        makeCaption(caption);
        makeAnswer(answer, Border::Single);
        clear->setGeometry(140, 90, 120, 25);
        compute->setGeometry(10, 90, 120, 25);
        setComputeButton(compute);
    }

    // These default member initializers run before the constructor body, so the body can place and
    // set up every child; each child is owned by the window through its parent.
    QLineEdit *lenient = new QLineEdit(this);
    QLineEdit *strict = new QLineEdit(this);
    QLabel *answer = new QLabel(this);
    QLabel *caption = new QLabel(u"Amount"_s, this);
    QPushButton *clear = new QPushButton(u"C&lear"_s, this);
    QPushButton *compute = new QPushButton(u"&Calculate"_s, this);
};

// Stands where the frame stands: the top-level widget that owns the extras.
struct Host {
    // Members are initialized in the order they are declared, so settings and widget already exist
    // when extras is built from them; reordering the fields would hand it uninitialized objects.
    explicit Host(const ExtraSettings &switches = {}, const QLocale &locale = unitedStates)
        : settings(RegionalSettings::fromLocale(locale)),
          extras(new CalculatorExtras(settings, switches, QString(), &widget))
    {
        widget.resize(700, 400);
    }
    QWidget widget;
    RegionalSettings settings;
    CalculatorExtras *extras;
};

ExtraSettings allOff()
{
    // Every one of the four switches is off.
    return {false, false, false, false};
}

// Clears the clipboard first, so leftover text cannot pass for a copy. "(no menu)" and "(not
// offered)" separate a missing menu from an action that is absent or disabled. The unique_ptr
// deletes the menu on return.
QString copiedBy(QWidget *answer, const QString &action)
{
    QApplication::clipboard()->clear();
    std::unique_ptr<QMenu> menu(answerMenu(answer));
    if (!menu)
        return u"(no menu)"_s;
    QAction *chosen = menu->findChild<QAction *>(action);
    if (!chosen || !chosen->isEnabled())
        return u"(not offered)"_s;
    chosen->trigger();
    return QApplication::clipboard()->text();
}

// Drops the data on the field the way a drag delivers it.
bool drop(QLineEdit *field, const QMimeData &data)
{
    // Sends enter, move and drop in the order a real drag delivers them; the field can accept the
    // drop only after accepting the enter and move.
    const QPointF at = QPointF(field->rect().center());
    const Qt::DropActions actions = Qt::CopyAction;
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &dropped);
    return dropped.isAccepted();
}

} // namespace

class AnswerActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A submenu goes with its menu: each is deleted once.
        QList<QPointer<QMenu>> menus;
        // The menus are first gathered as QPointers: deleting a menu also deletes its submenus,
        // which are top-level widgets too, and their pointers then turn null, so the later delete
        // does nothing.
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *menu = qobject_cast<QMenu *>(window))
                menus << menu;
        }
        for (const QPointer<QMenu> &menu : std::as_const(menus))
            delete menu.data();
    }

    void copies_data();
    void copies();
    void lockedAnswerBoxKeepsItsOwnEntries();
    void lengthAnswersOfferFeetAndInches();
    void draggedAnswerLandsInTheFieldsForm_data();
    void draggedAnswerLandsInTheFieldsForm();
    void draggingOutOfTheAnswerStartsADrag();
    void contextMenuOnlyWhenSwitchedOn();
    void readMarkers_data();
    void readMarkers();
    void markerGoesWhenSwitchedOff();
    void switchedOffWindowLooksAsWithout();
};

void AnswerActionsTest::copies_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("clipboard");

    QTest::newRow("currency as shown") << u"$164,155.25"_s << u"copyAsShown"_s << u"$164,155.25"_s;
    QTest::newRow("currency, plain") << u"$164,155.25"_s << u"copyPlainNumber"_s << u"164155.25"_s;
    // The plain number drops the grouping and the trailing zeros: 1,728.000 becomes 1728.
    QTest::newRow("fixed decimals, plain") << u"1,728.000"_s << u"copyPlainNumber"_s << u"1728"_s;
    // A whole number has no fraction, so that action is not offered, while 0.375 gives 3/8.
    QTest::newRow("whole number has no fraction")
        << u"1,728.000"_s << u"copyImproperFraction"_s << u"(not offered)"_s;
    QTest::newRow("three eighths") << u"0.375"_s << u"copyImproperFraction"_s << u"3/8"_s;
    QTest::newRow("below one has no mixed form") << u"0.375"_s << u"copyMixedNumber"_s << u"(not offered)"_s;
    // -2.5 is -5/2 as an improper fraction and -2 1/2 as a mixed number; the sign stays on the
    // whole part.
    QTest::newRow("negative improper") << u"-2.5"_s << u"copyImproperFraction"_s << u"-5/2"_s;
    QTest::newRow("negative mixed") << u"-2.5"_s << u"copyMixedNumber"_s << u"-2 1/2"_s;
    QTest::newRow("words as shown") << u"not prime"_s << u"copyAsShown"_s << u"not prime"_s;
    QTest::newRow("words are no number") << u"not prime"_s << u"copyPlainNumber"_s << u"(not offered)"_s;
    QTest::newRow("not a length") << u"2.5"_s << u"copyAsFeetAndInches"_s << u"(not offered)"_s;
    // An empty answer offers not even the copy as shown.
    QTest::newRow("empty answer") << QString() << u"copyAsShown"_s << u"(not offered)"_s;
}

void AnswerActionsTest::copies()
{
    QFETCH(QString, shown);
    QFETCH(QString, action);
    QFETCH(QString, clipboard);
    Host host;
    // The window is a child of host.widget, so it is deleted with the host at the end of the
    // function.
    auto *window = new SampleWindow(&host.widget);
    window->answer->setText(shown);
    QCOMPARE(copiedBy(window->answer, action), clipboard);
}

void AnswerActionsTest::lockedAnswerBoxKeepsItsOwnEntries()
{
    Host host;
    FakeFrame frame;
    auto *window = new AreaWindow(WindowContext{host.settings, frame}, &host.widget);
    auto *answer = window->findChild<QLineEdit *>(u"Text3"_s);
    typeInto(window, "Text1", u"2.5"_s);
    typeInto(window, "Text2", u"1.5"_s);
    clickButton(window, "Command1");
    // 3.75 is 15/4, so the mixed form copied below is 3 3/4.
    QCOMPARE(answer->text(), u"3.75"_s);
    QCOMPARE(copiedBy(answer, u"copyMixedNumber"_s), u"3 3/4"_s);

    // The answer here is a line edit, so its menu holds the answer actions followed by the box's
    // own entries.
    std::unique_ptr<QMenu> menu(answerMenu(answer));
    QStringList captions;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *entry : actions)
        captions << entry->text();
    QVERIFY2(captions.contains(u"Copy as shown"_s), qPrintable(captions.join(u'|')));
    // the text box's own entries follow, Select All among them
    QVERIFY2(captions.filter(u"Select All"_s).size() == 1, qPrintable(captions.join(u'|')));
}

void AnswerActionsTest::lengthAnswersOfferFeetAndInches()
{
    Host host;
    FakeFrame frame;
    auto *window = new MetricToEnglishWindow(WindowContext{host.settings, frame}, &host.widget);
    QLabel *answer = window->findChild<QLabel *>(u"Label2"_s);
    typeInto(window, "Text1", u"1"_s);
    window->findChild<QRadioButton *>(u"Option3"_s)->click(); // meters to feet
    // 1 m is 3.28084 ft; the 0.28084 ft left over is 3.37 in, which comes out as 3 3/8 inches in
    // the copied text.
    QCOMPARE(answer->text(), u"3.281"_s);
    QCOMPARE(copiedBy(answer, u"copyAsFeetAndInches"_s), uR"(3' 3 3/8")"_s);

    window->findChild<QRadioButton *>(u"Option7"_s)->click(); // milliliters to fluid ounces
    std::unique_ptr<QMenu> menu(answerMenu(answer));
    // For a volume answer the action is absent, not merely disabled.
    QVERIFY(!menu->findChild<QAction *>(u"copyAsFeetAndInches"_s));
}

void AnswerActionsTest::draggedAnswerLandsInTheFieldsForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("dropped");
    // The drag text is a plain number in the host's decimal form; a lenient field always receives
    // it with a point, a strict field in the locale's form.
    QTest::newRow("United States, lenient field") << unitedStates << u"txtLenient"_s << u"1234.5"_s;
    QTest::newRow("United States, strict field") << unitedStates << u"txtStrict"_s << u"1234.5"_s;
    QTest::newRow("German, lenient field takes the point") << german << u"txtLenient"_s << u"1234.5"_s;
    QTest::newRow("German, strict field takes the comma") << german << u"txtStrict"_s << u"1234,5"_s;
}

void AnswerActionsTest::draggedAnswerLandsInTheFieldsForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, dropped);
    Host host({}, locale);
    auto *window = new SampleWindow(&host.widget);
    // In German the same value shows as 1.234,50, and the drag text drops both grouping and
    // trailing zero in either locale.
    window->answer->setText(numbers::fixedText(1234.5, 2, host.settings)); // "1,234.50"
    std::unique_ptr<QMimeData> data(answerDragData(window->answer));
    QVERIFY(data);
    QCOMPARE(data->text(), locale == german ? u"1234,5"_s : u"1234.5"_s);

    QLineEdit *target = window->findChild<QLineEdit *>(field);
    QVERIFY(drop(target, *data));
    QCOMPARE(target->text(), dropped);
    // a field outside the window's entries takes the plain number as text
    QLineEdit outside(&host.widget);
    QVERIFY(drop(&outside, *data));
    QCOMPARE(outside.text(), data->text());
}

// Inside the box the mouse selects; carried out of it with the button held, the
// answer's plain number goes along as a drag (which ends at once on this platform).
void AnswerActionsTest::draggingOutOfTheAnswerStartsADrag()
{
    // Each pass builds its own host, so the switch from one pass cannot carry into the other.
    for (const bool on : {true, false}) {
        ExtraSettings switches;
        switches.answerActions = on;
        Host host(switches);
        auto *window = new SampleWindow(&host.widget);
        window->answer->setText(u"$1,234.50"_s);
        host.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.widget));

        QLabel *answer = window->answer;
        // A drag move carries no button of its own but holds the left button in its button state,
        // as a real move with the button down does.
        const auto move = [answer](QPoint to) {
            QMouseEvent event(QEvent::MouseMove, to, answer->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(answer, &event);
        };
        QTest::mousePress(answer, Qt::LeftButton, {}, QPoint(5, 5));
        move(QPoint(30, 8)); // still inside: selecting
        // The drag is looked up as a child of the answer, so it is expected to be created with the
        // label as its parent.
        QVERIFY(!answer->findChild<QDrag *>());
        QVERIFY(answer->hasSelectedText());
        move(QPoint(30, answer->height() + 20)); // out of the box
        QDrag *drag = answer->findChild<QDrag *>();
        QCOMPARE(drag != nullptr, on);
        if (drag)
            QCOMPARE(drag->mimeData()->text(), u"1234.5"_s);
        // the drag took the whole answer: no stray part selection stays behind
        QCOMPARE(answer->hasSelectedText(), !on);
        QTest::mouseRelease(answer, Qt::LeftButton, {}, QPoint(5, 5));
    }
}

// On, the menu of the answer actions; off, the event goes on as it did without them
// (a plain label has no menu of its own and leaves the event to its window).
void AnswerActionsTest::contextMenuOnlyWhenSwitchedOn()
{
    // Both returns give QMenu pointers, so the lambda's return type is clear; it finds any menu
    // that is currently shown.
    const auto visibleMenu = [] {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *candidate : windows) {
            if (auto *popup = qobject_cast<QMenu *>(candidate); popup && popup->isVisible())
                return popup;
        }
        return static_cast<QMenu *>(nullptr);
    };
    for (const bool on : {true, false}) {
        ExtraSettings switches;
        switches.answerActions = on;
        Host host(switches);
        auto *window = new SampleWindow(&host.widget);
        QLabel bare(u"2.5"_s, &host.widget);
        // The bare label gets the same interaction flags as the answer, so the extras are the only
        // difference between them.
        bare.setTextInteractionFlags(window->answer->textInteractionFlags());
        window->answer->setText(u"2.5"_s);
        host.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host.widget));

        const QPoint at = window->answer->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->answer->mapToGlobal(at));
        QApplication::sendEvent(window->answer, &event);
        QMenu *menu = visibleMenu();
        QCOMPARE(menu != nullptr, on);
        if (on) {
            QCOMPARE(menu->objectName(), u"answerMenu"_s);
            menu->close();
            // Closing only hides the menu; cleanup deletes it, so the off pass that follows finds
            // no visible menu.
            cleanup();
            continue;
        }
        QVERIFY(!answerMenu(window->answer));
        QContextMenuEvent bareEvent(QContextMenuEvent::Mouse, at, bare.mapToGlobal(at));
        QApplication::sendEvent(&bare, &bareEvent);
        // Equal accepted states show the event went on exactly as it does for a label without
        // extras.
        QCOMPARE(event.isAccepted(), bareEvent.isAccepted());
        QVERIFY(!visibleMenu());
    }
}

void AnswerActionsTest::readMarkers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip"); // empty: no marker

    // The lenient reading gives 1 for 1,299 and 0 for abc, and the marker tells the user that
    // value.
    QTest::newRow("lenient: grouping") << u"txtLenient"_s << u"1,299"_s << u"1,299 will be read as 1"_s;
    QTest::newRow("lenient: letters") << u"txtLenient"_s << u"abc"_s << u"abc will be read as 0"_s;
    QTest::newRow("lenient: a number") << u"txtLenient"_s << u"1299.5"_s << QString();
    // A strict field does not give a value for letters; its marker warns that Calculate will stop
    // instead.
    QTest::newRow("strict: letters") << u"txtStrict"_s << u"12abc"_s
                                     << u"not a number: Calculate will stop here"_s;
    QTest::newRow("strict: grouping is fine") << u"txtStrict"_s << u"1,299"_s << QString();
}

void AnswerActionsTest::readMarkers()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    Host host;
    auto *window = new SampleWindow(&host.widget);
    host.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.widget));

    QLineEdit *entry = window->findChild<QLineEdit *>(field);
    // typeInto takes the object name as a C string, hence qPrintable.
    typeInto(window, qPrintable(field), text);
    QCOMPARE(entry->text(), text); // typing is never blocked, the reading unchanged
    QAction *marker = readMarker(entry);
    QCOMPARE(marker != nullptr, !toolTip.isEmpty());
    QCOMPARE(entry->toolTip(), toolTip);
    // The accessible description carries the same text as the tooltip, so it is available without
    // hovering.
    QCOMPARE(entry->accessibleDescription(), toolTip);
    if (marker) {
        QCOMPARE(marker->toolTip(), toolTip);
        QVERIFY(entry->actions().contains(marker));
    }

    // a number that reads as typed takes the marker away again
    typeInto(window, qPrintable(field), u"12"_s);
    QVERIFY(!readMarker(entry));
    QCOMPARE(entry->toolTip(), QString());
    // No action stays on the entry once the marker goes.
    QVERIFY(entry->actions().isEmpty());
}

void AnswerActionsTest::markerGoesWhenSwitchedOff()
{
    Host host;
    auto *window = new SampleWindow(&host.widget);
    host.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.widget));
    typeInto(window, "txtLenient", u"1,299"_s);
    QVERIFY(readMarker(window->lenient));

    ExtraSettings switches;
    switches.readMarkers = false;
    // Switching off at run time removes the marker from text that is already typed, and switching
    // back on restores it without retyping.
    host.extras->setSwitches(switches);
    QVERIFY(!readMarker(window->lenient));
    QCOMPARE(window->lenient->toolTip(), QString());

    switches.readMarkers = true;
    host.extras->setSwitches(switches);
    QVERIFY(readMarker(window->lenient));
}

// Everything the user can do in it leaves the window as one shown without extras.
void AnswerActionsTest::switchedOffWindowLooksAsWithout()
{
    Host host(allOff());
    // One window sits in a host with everything off, the other has no host at all; both must
    // behave and draw alike.
    auto *withExtrasOff = new SampleWindow(&host.widget);
    SampleWindow alone;
    host.widget.show();
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.widget));
    QVERIFY(QTest::qWaitForWindowExposed(&alone));

    for (SampleWindow *window : {withExtrasOff, &alone}) {
        typeInto(window, "txtLenient", u"1,299"_s);
        typeInto(window, "txtStrict", u"12abc"_s);
        window->answer->setText(u"$164,155.25"_s);
        QVERIFY(!readMarker(window->lenient));
        QVERIFY(!readMarker(window->strict));
        QVERIFY(!answerMenu(window->answer));
        QVERIFY(!answerDragData(window->answer));
        // Only one widget can hold focus, and a focused box draws differently, so both are drawn
        // unfocused.
        window->strict->clearFocus(); // one focus in the application: draw both without it
    }
    // Compares the two windows pixel for pixel.
    QCOMPARE(withExtrasOff->grab().toImage(), alone.grab().toImage());
}

// The windows need a widget application, unlike the rate store test.
QTEST_MAIN(AnswerActionsTest)
#include "tst_answeractions.moc"
