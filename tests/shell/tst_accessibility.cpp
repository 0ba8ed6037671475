// Every window of the catalog as assistive tools and keyboard users meet it: what each
// control is called, what is announced when an answer changes, where Tab goes and
// whether the keyboard focus can be seen. Assistive tools reach the program through
// QAccessible; the tests read the same interfaces and catch the same events.
#include "calc/geometry/tworowtabwidget.h"
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "support/calculatorwindowtesting.h"
#include "support/fakeframe.h"
#include "support/toplevel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <iterator>

// A screen reader switches the platform's accessibility on when it starts; headless
// tests have none, so they switch it on themselves, as Qt's own tests do.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

namespace
{

struct Announcement {
    const QObject *object;
    QAccessible::Event type;
    QString name; // of an object shown: what a screen reader speaks of a notification
    int child = -1;
};

// What the platform would have passed on to assistive tools, in order.
QList<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent *event)
{
    QString name;
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface())
        name = event->accessibleInterface()->text(QAccessible::Name);
    announcements.append({event->object(), event->type(), name, event->child()});
}

bool announced(const QObject *object, std::initializer_list<QAccessible::Event> types)
{
    return std::any_of(announcements.cbegin(), announcements.cend(), [&](const Announcement &each) {
        return each.object == object && std::find(types.begin(), types.end(), each.type) != types.end();
    });
}

QString accessibleText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(text) : QString();
}

// A caption as it is read out: without the shortcut mark and a closing colon.
QString spoken(QString caption)
{
    caption.remove(u'&');
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

// Answer labels carry this mark (set by makeAnswer) so that Clear finds them.
bool isAnswerLabel(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) && widget->property("calculatorAnswer").toBool();
}

QString visibleCaptionOf(const QWidget *window, const QWidget *field)
{
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->buddy() == field)
            return spoken(label->text());
    }
    return {};
}

// The objectNames in the order Tab visits them, from the control that has the focus
// until the focus comes back to it.
QStringList tabChain(QWidget *window)
{
    QStringList names;
    QWidget *first = QApplication::focusWidget();
    if (!first || !window->isAncestorOf(first))
        return names;
    names << first->objectName();
    for (int step = 0; step < 100; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == first)
            break;
        names << now->objectName();
    }
    return names;
}

// The text an assistive tool reads through the text interface, or a null string.
QString textInterfaceText(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    QAccessibleTextInterface *text = interface ? interface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

// The window's notification object that speaks new answers, if it has spoken yet.
QAccessibleInterface *announcer(const QWidget *window)
{
    QWidget *announcer = window->findChild<QWidget *>(u"answerAnnouncer"_s, Qt::FindDirectChildrenOnly);
    return announcer ? QAccessible::queryAccessibleInterface(announcer) : nullptr;
}

// What a window shows in a control, as far as answers go.
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->text();
    return widget->accessibleDescription();
}

// Each control whose text differs from `before` has told assistive tools: an answer
// label and a text box by their text events (an answer label reads as a text box), a
// bar by a new description. Counts the changed controls.
void checkChangesAnnounced(const QList<QWidget *> &widgets, const QHash<const QWidget *, QString> &before,
                           int *changed)
{
    for (QWidget *widget : widgets) {
        const QByteArray what = widget->objectName().toUtf8();
        if (shownText(widget) == before.value(widget))
            continue;
        ++*changed;
        if (isAnswerLabel(widget)) {
            QCOMPARE(textInterfaceText(widget), shownText(widget));
            QVERIFY2(announced(widget, {QAccessible::TextUpdated}), what);
        } else if (qobject_cast<QLineEdit *>(widget)) {
            QVERIFY2(announced(widget, {QAccessible::TextInserted, QAccessible::TextRemoved,
                                        QAccessible::TextUpdated}),
                     what);
        } else if (!qobject_cast<QLabel *>(widget)) {
            QVERIFY2(announced(widget, {QAccessible::DescriptionChanged}), what);
        }
    }
}

// After a computation, the window's notification object was shown again (what makes a
// screen reader speak it), and its name holds each answer that changed to a non-empty
// text, with its caption. Typing by buttons (the NumberPad) is no computation.
void checkSpoken(const QWidget *window, const QList<QWidget *> &widgets,
                 const QHash<const QWidget *, QString> &before)
{
    QStringList answers;
    bool computed = false;
    for (const QWidget *widget : widgets) {
        const QString now = shownText(widget);
        const auto *box = qobject_cast<const QLineEdit *>(widget);
        if (now == before.value(widget) || now.isEmpty() || !(isAnswerLabel(widget) || box))
            continue;
        computed = computed || isAnswerLabel(widget) || box->isReadOnly();
        answers << widget->accessibleName() + u' ' + now;
    }
    if (!computed)
        return;
    QAccessibleInterface *notification = announcer(window);
    QVERIFY2(notification, "no answer was announced");
    QCOMPARE(notification->role(), QAccessible::Notification);
    QVERIFY(!notification->state().invisible);
    QStringList spokenNames;
    for (const Announcement &each : std::as_const(announcements)) {
        if (each.object == notification->object() && each.type == QAccessible::ObjectShow)
            spokenNames << each.name;
    }
    const QString name = spokenNames.join(u" / "_s);
    for (const QString &answer : std::as_const(answers))
        QVERIFY2(name.contains(answer), qPrintable(name + u" lacks "_s + answer));
}

bool isActionButton(const QAbstractButton *button)
{
    const QString caption = spoken(button->text());
    return button->isVisibleTo(button->window()) && caption != u"Close"_s && caption != u"Clear"_s &&
           caption != u"OK"_s;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void controlsAreNamedByTheirCaptions_data();
    void controlsAreNamedByTheirCaptions();
    void newAnswersAreAnnounced_data();
    void newAnswersAreAnnounced();
    void debtBarIsDescribed();
    void tabOrderFollowsTheLayout_data();
    void tabOrderFollowsTheLayout();
    void keyboardFocusIsVisible_data();
    void keyboardFocusIsVisible();
    void helpTopicsAndPanelLinksWorkFromTheKeyboard();
    void areaTabsAreOneListFromTheKeyboard();
    void autoCostsHelpFromTheKeyboard();

private:
    void addWindowRows(std::initializer_list<WindowKind> kinds);
    QWidget *open(const QString &name);

    RegionalSettings m_settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame m_frame;
    std::unique_ptr<QWidget> m_window;
};

void TestAccessibility::initTestCase()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QAccessible::installUpdateHandler(recordAnnouncement);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::cleanup()
{
    m_window.reset();
    deleteTopLevelWindows();
    announcements.clear();
    m_frame.opened.clear();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestAccessibility::addWindowRows(std::initializer_list<WindowKind> kinds)
{
    QTest::addColumn<QString>("name");
    for (const WindowEntry &entry : windowCatalog()) {
        if (std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end())
            QTest::newRow(qPrintable(entry.name)) << entry.name;
    }
}

// The window alone, shown and active, with the keyboard focus where Qt first puts it.
QWidget *TestAccessibility::open(const QString &name)
{
    const WindowEntry *entry = findWindowEntry(name);
    if (!entry)
        return nullptr;
    m_window.reset(entry->create(WindowContext{m_settings, m_frame}));
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    return m_window.get();
}

void TestAccessibility::controlsAreNamedByTheirCaptions_data()
{
    addWindowRows({WindowKind::Calculator, WindowKind::ToolWindow, WindowKind::Panel, WindowKind::TopLevel});
}

void TestAccessibility::controlsAreNamedByTheirCaptions()
{
    QFETCH(QString, name);
    QWidget *window = open(name);
    QVERIFY(window);

    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QByteArray what = widget->objectName().toUtf8();
        const QString accessibleName = accessibleText(widget, QAccessible::Name);
        if (qobject_cast<QTabBar *>(widget->parentWidget()))
            continue; // a tab row's own scroll arrows, which these rows never show
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Buttons and options: named by their caption, whatever picture they carry.
            QCOMPARE(accessibleName, spoken(button->text()));
            QVERIFY2(!accessibleName.isEmpty(), what);
        } else if (auto *entry = qobject_cast<QLineEdit *>(widget)) {
            // Entry fields and answers in text boxes; captions shown in locked boxes
            // (which Tab passes by) read out as their text.
            if (entry->isReadOnly() && !(entry->focusPolicy() & Qt::TabFocus))
                continue;
            QVERIFY2(!accessibleName.isEmpty(), what);
            const QString caption = visibleCaptionOf(window, entry);
            if (!caption.isEmpty())
                QVERIFY2(caption.startsWith(accessibleName), qPrintable(accessibleName + u" / "_s + caption));
        } else if (isAnswerLabel(widget)) {
            // A read-only text box in the Tab order: its caption as name, its value as text.
            QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(!accessibleName.isEmpty(), what);
            QCOMPARE(answer->role(), QAccessible::EditableText);
            QVERIFY2(answer->state().readOnly && !answer->state().editable && answer->state().focusable,
                     what);
            QVERIFY2(widget->focusPolicy() & Qt::TabFocus, what);
            QCOMPARE(textInterfaceText(widget), static_cast<QLabel *>(widget)->text());
            QVERIFY2(accessibleText(widget, QAccessible::Description).isEmpty(), what);
        } else if (auto *link = qobject_cast<QLabel *>(widget); link && link->focusPolicy() & Qt::TabFocus) {
            // Links and buttons made of labels (the panels, the Help topics, Auto Costs'
            // "(Help)"), pressed through the action interface.
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(widget);
            if (accessibleName != u"Years Owned Help"_s)
                QCOMPARE(accessibleName, spoken(link->text()));
            QVERIFY2(!accessibleName.isEmpty(), what);
            QVERIFY2(button->role() == QAccessible::Button || button->role() == QAccessible::Link, what);
            QVERIFY2(
                button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                what);
        } else if (qobject_cast<QComboBox *>(widget)) {
            QVERIFY2(!accessibleName.isEmpty(), what);
        } else if (auto *tabs = qobject_cast<TwoRowTabWidget *>(widget)) {
            // One list of all the tabs, whatever row they stand in, exactly one selected.
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs);
            QCOMPARE(list->role(), QAccessible::PageTabList);
            QCOMPARE(list->childCount(), tabs->count() + 1); // the tabs, then the pages
            int selected = 0;
            for (int tab = 0; tab < tabs->count(); ++tab) {
                QAccessibleInterface *child = list->child(tab);
                QCOMPARE(child->role(), QAccessible::PageTab);
                QCOMPARE(child->text(QAccessible::Name), spoken(tabs->tabText(tab)));
                QCOMPARE(child->parent()->object(), tabs);
                QCOMPARE(list->indexOfChild(child), tab);
                if (child->state().selected)
                    ++selected;
            }
            QCOMPARE(selected, 1);
            QVERIFY(list->child(tabs->currentIndex())->state().selected);
        }
    }
}

void TestAccessibility::newAnswersAreAnnounced_data()
{
    addWindowRows({WindowKind::Calculator, WindowKind::ToolWindow, WindowKind::TopLevel});
}

// Whatever a window computes with 3 in every entry field, each answer whose text
// changes is announced: answer labels by a new description that holds their text,
// text boxes by their own text events. Clear is announced the same way.
void TestAccessibility::newAnswersAreAnnounced()
{
    QFETCH(QString, name);
    QWidget *window = open(name);
    QVERIFY(window);

    QList<QAbstractButton *> actions;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    std::copy_if(buttons.cbegin(), buttons.cend(), std::back_inserter(actions), isActionButton);
    if (actions.isEmpty())
        QSKIP("nothing to compute here");

    const QList<QLineEdit *> boxes = window->findChildren<QLineEdit *>();
    for (QLineEdit *box : boxes) {
        if (!box->isReadOnly() && box->isVisibleTo(window))
            box->setText(u"3"_s);
    }
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    const auto texts = [&] {
        QHash<const QWidget *, QString> result;
        for (const QWidget *widget : widgets)
            result.insert(widget, shownText(widget));
        return result;
    };

    QHash<const QWidget *, QString> before = texts();
    announcements.clear();
    for (QAbstractButton *action : std::as_const(actions))
        action->click();
    int changed = 0;
    checkChangesAnnounced(widgets, before, &changed);
    if (QTest::currentTestFailed())
        return;
    checkSpoken(window, widgets, before);
    if (QTest::currentTestFailed())
        return;
    if (changed == 0) {
        // A window that solves for its empty boxes (the right triangle) needs two known:
        // the first two in the tab order keep their 3.
        QList<QLineEdit *> entries;
        for (QWidget *next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
            if (auto *entry = qobject_cast<QLineEdit *>(next); entry && !entry->isReadOnly())
                entries << entry;
        }
        for (QLineEdit *entry : entries.mid(2))
            entry->clear();
        before = texts();
        announcements.clear();
        for (QAbstractButton *action : std::as_const(actions))
            action->click();
        checkChangesAnnounced(widgets, before, &changed);
        checkSpoken(window, widgets, before);
    }
    QVERIFY2(changed > 0, "nothing changed");

    const QList<QPushButton *> clearButtons = window->findChildren<QPushButton *>();
    for (QPushButton *clear : clearButtons) {
        if (spoken(clear->text()) != u"Clear"_s)
            continue;
        before = texts();
        announcements.clear();
        clear->click();
        checkChangesAnnounced(widgets, before, &changed);
        if (QTest::currentTestFailed())
            return;
        for (QWidget *widget : widgets) {
            if (isAnswerLabel(widget))
                QVERIFY(textInterfaceText(widget).isEmpty());
        }
    }
}

void TestAccessibility::debtBarIsDescribed()
{
    QWidget *window = open(u"danger"_s);
    QVERIFY(window);
    QWidget *bar = window->findChild<QWidget *>(u"debtBar"_s);
    QVERIFY(bar);
    QCOMPARE(accessibleText(bar, QAccessible::Name), u"Debt level"_s);
    QCOMPARE(accessibleText(bar, QAccessible::Description), u"0 of 10 segments shown."_s);

    entryOf(window, u"Text1"_s)->setText(u"150"_s);
    entryOf(window, u"Text2"_s)->setText(u"3000"_s);
    clickButton(window, u"Command1"_s);
    QCOMPARE(accessibleText(bar, QAccessible::Description), u"2 of 10 segments shown: Safe Level."_s);
    QVERIFY(announced(bar, {QAccessible::DescriptionChanged}));

    // One object with a value, its shapes hidden; the computation is spoken.
    QAccessibleInterface *level = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(level->role(), QAccessible::ProgressBar);
    QCOMPARE(level->childCount(), 0);
    QCOMPARE(level->valueInterface()->currentValue().toInt(), 2);
    QCOMPARE(level->valueInterface()->maximumValue().toInt(), 10);
    QVERIFY(announced(bar, {QAccessible::ValueChanged}));
    QCOMPARE(announcer(window)->text(QAccessible::Name), u"Debt level 2 of 10 segments shown: Safe Level."_s);
}

void TestAccessibility::tabOrderFollowsTheLayout_data()
{
    // Top to bottom, left to right: the entries in the order they stand, then what
    // computes (a button or the group of options), then Clear and Close, then the
    // answers, top to bottom and left to right.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("chain");
    const auto row = [](const char *name, const char *chain) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(chain).split(u' ');
    };
    row("Amour", "txtMonth txtYear txtInterest txtPrinciple cmdCalculate cmdClear cmdExit "
                 "lblNumPay2 lblMonthlyPay lblTotalInterest lblTotalDue");
    row("Form31", "Text1 Option1 Command2 Command1 Label2");
    row("Liquid", "Text1 Option1 Command1 Command2 Label3");
    row("Form13", "Text1 Option1 Command2 Command1 Label2");
    row("Form9", "Text1 Option1 Command2 Command1 Label4 Label5");
    row("Form1", "Text1 Text2 Command1 Command3 Command2 Label5 Label6");
    row("Form12", "Text1 Text2 Text3 Text4 Command1 Command3 Command2 Label1");
    // Two columns of entries: each from top to bottom, the left one first; the "(Help)"
    // link after the field it explains.
    row("Form5", "Text1 Text2 Text3 Text4 Text6 Text5 Label11 Text7 Command1 Command3 Command2 "
                 "Label13 Label12 Label14");
    row("Dialog", "OKButton");
    row("danger", "Text1 Text2 Command1 Command3 Command2 debtBar");
    row("Form11", "Text1 Text2 Command2 Command3 Command1 Label3");
    row("frmBinary", "Text1 Command1 Command3 Command2 Label3");
    row("frmPrime", "Text1 Command1 Command2 Command3 Label2");
    // The boxes stand around the drawing: angle A at the top, then c, a, B and b.
    row("Trig", "Text4 Text1 Text2 Text5 Text3 Command1 Command2 Command3");
    // The row of tabs that holds the current one, then that page.
    row("Form6", "SSTab1 Text14 Text15 Command4 Text16 Command7");
    row("Form20", "Text1 Text2 Command1 Command3 Command2 Label3");
    row("Form19", "Text1 Command1 Command3 Command2 Label2");
    row("frmEvalTest", "Text1 cmdExec Command1 cmdClose Label3");
    row("Pad", "Text1 Command3 Command4 Command5 Command6 Command7 Command8 Command9 Command10 Command11 "
               "Command13 Command12 Command2 Command14 Command1");
    row("frmHelp", "Label4 Label5 Label6 Label7 Label8 Label9 Label10 Label19 Command1");
}

void TestAccessibility::tabOrderFollowsTheLayout()
{
    QFETCH(QString, name);
    QFETCH(QStringList, chain);
    QWidget *window = open(name);
    QVERIFY(window);

    QCOMPARE(tabChain(window).join(u' '), chain.join(u' ')); // a difference reads at a glance
    // Every control that takes the focus from Tab is on the way (an exclusive group of
    // options is one stop, the chosen option or else the first).
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && widget->isEnabled() &&
            !qobject_cast<const QRadioButton *>(widget))
            QVERIFY2(chain.contains(widget->objectName()), qPrintable(widget->objectName()));
    }
}

void TestAccessibility::keyboardFocusIsVisible_data()
{
    addWindowRows({WindowKind::Calculator, WindowKind::ToolWindow, WindowKind::TopLevel});
}

// Each control Tab stops at looks different while it has the focus.
void TestAccessibility::keyboardFocusIsVisible()
{
    QFETCH(QString, name);
    QWidget *window = open(name);
    QVERIFY(window);

    QWidget *first = QApplication::focusWidget();
    QVERIFY(first);
    QWidget *focused = first;
    do {
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        QVERIFY(next);
        const QImage withFocus = next->grab().toImage();
        QTest::keyClick(next, Qt::Key_Tab);
        if (QApplication::focusWidget() == next)
            break; // the window's one control: it always has the focus
        const QImage without = next->grab().toImage();
        QVERIFY2(withFocus != without, qPrintable(next->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), next);
        focused = next;
    } while (focused != first);
}

void TestAccessibility::helpTopicsAndPanelLinksWorkFromTheKeyboard()
{
    QWidget *help = open(u"frmHelp"_s);
    QVERIFY(help);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Label4"_s); // "Features"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // "Using Quorvi"
    QVERIFY(labelOf(help, u"Label13"_s)->isVisible());
    QVERIFY(!labelOf(help, u"Label12"_s)->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "Features"
    QVERIFY(labelOf(help, u"Label12"_s)->isVisible());
    QVERIFY(!labelOf(help, u"Label13"_s)->isVisible());
    // A topic is a button that tools can press.
    QAccessibleInterface *topic = QAccessible::queryAccessibleInterface(labelOf(help, u"Label5"_s));
    QCOMPARE(topic->role(), QAccessible::Button);
    topic->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(labelOf(help, u"Label13"_s)->isVisible());

    QWidget *panel = open(u"frmBar"_s);
    QVERIFY(panel);
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && panel->isAncestorOf(first));
    QTest::keyClick(first, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_frame.opened.size(), 1);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(first);
    QCOMPARE(button->role(), QAccessible::Button);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_frame.opened.size(), 2);
}

// The tab control of Area is one stop and one list: the focus starts on it, the keys
// move through all six tabs, and assistive tools hear the tab that became current.
void TestAccessibility::areaTabsAreOneListFromTheKeyboard()
{
    QWidget *window = open(u"Form6"_s);
    QVERIFY(window);
    auto *tabs = window->findChild<TwoRowTabWidget *>(u"SSTab1"_s);
    QCOMPARE(QApplication::focusWidget(), tabs);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs);
    const auto focusedTab = [&] {
        for (auto each = announcements.crbegin(); each != announcements.crend(); ++each) {
            if (each->type == QAccessible::Focus)
                return each->object == tabs ? each->child : -2;
        }
        return -3;
    };
    const auto selectedTabs = [&] {
        QList<int> selected;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (list->child(tab)->state().selected)
                selected << tab;
        }
        return selected;
    };
    QTRY_COMPARE(focusedTab(), 5); // after the control's own focus, the current tab's
    QCOMPARE(list->focusChild(), list->child(5));

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } steps[] = {{Qt::Key_PageDown, Qt::ControlModifier, 0},
                 {Qt::Key_Right, Qt::NoModifier, 1},
                 {Qt::Key_Down, Qt::NoModifier, 4},
                 {Qt::Key_PageUp, Qt::ControlModifier, 3}};
    for (const auto &step : steps) {
        announcements.clear();
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        QCOMPARE(tabs->currentIndex(), step.expected);
        QCOMPARE(QApplication::focusWidget(), tabs);
        QCOMPARE(selectedTabs(), QList<int>{step.expected});
        QCOMPARE(focusedTab(), step.expected);
        QVERIFY(list->child(step.expected)->state().focused);
    }

    // A tab's Press action chooses it, as a click does.
    list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs->currentIndex(), 2);
}

void TestAccessibility::autoCostsHelpFromTheKeyboard()
{
    QWidget *window = open(u"Form5"_s);
    QVERIFY(window);
    QWidget *help = window->findChild<QWidget *>(u"Label11"_s);
    QVERIFY(help->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(help);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), u"Years Owned Help"_s);

    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_Space);
    QCOMPARE(m_frame.opened, QStringList{u"Dialog"_s});
    QTest::keyClick(help, Qt::Key_Return);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_frame.opened.size(), 3);
    // F1 from any control of the window.
    QTest::keyClick(entryOf(window, u"Text1"_s), Qt::Key_F1);
    QCOMPARE(m_frame.opened.size(), 4);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
