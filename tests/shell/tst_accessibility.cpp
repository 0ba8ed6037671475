// Every window of the catalog as assistive tools and keyboard users meet it: what each
// control is called, what is announced when an answer changes, where Tab goes and
// whether the keyboard focus can be seen. Assistive tools reach the program through
// QAccessible; the tests read the same interfaces and catch the same events.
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
};

// What the platform would have passed on to assistive tools, in order.
QList<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent *event)
{
    announcements.append({event->object(), event->type()});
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
// label by a new description that holds its text, a text box by its own text events,
// anything else (a bar) by a new description. Counts the changed controls.
void checkChangesAnnounced(const QList<QWidget *> &widgets, const QHash<const QWidget *, QString> &before,
                           int *changed)
{
    for (QWidget *widget : widgets) {
        const QByteArray what = widget->objectName().toUtf8();
        if (shownText(widget) == before.value(widget))
            continue;
        ++*changed;
        if (isAnswerLabel(widget)) {
            QCOMPARE(accessibleText(widget, QAccessible::Description), shownText(widget));
            QVERIFY2(announced(widget, {QAccessible::DescriptionChanged}), what);
        } else if (qobject_cast<QLineEdit *>(widget)) {
            QVERIFY2(announced(widget, {QAccessible::TextInserted, QAccessible::TextRemoved,
                                        QAccessible::TextUpdated}),
                     what);
        } else if (!qobject_cast<QLabel *>(widget)) {
            QVERIFY2(announced(widget, {QAccessible::DescriptionChanged}), what);
        }
    }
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
        } else if (auto *link = qobject_cast<QLabel *>(widget); link && link->focusPolicy() & Qt::TabFocus) {
            // Links and buttons made of labels (the panels, the Help topics).
            QCOMPARE(accessibleName, spoken(link->text()));
            QVERIFY2(!accessibleName.isEmpty(), what);
        } else if (isAnswerLabel(widget)) {
            QVERIFY2(!accessibleName.isEmpty(), what);
            QCOMPARE(accessibleText(widget, QAccessible::Description), static_cast<QLabel *>(widget)->text());
        } else if (qobject_cast<QComboBox *>(widget)) {
            QVERIFY2(!accessibleName.isEmpty(), what);
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            // The tabs come first among the row's children, before its scroll arrows.
            QAccessibleInterface *row = QAccessible::queryAccessibleInterface(tabs);
            QVERIFY(row->childCount() >= tabs->count());
            for (int tab = 0; tab < tabs->count(); ++tab) {
                QCOMPARE(row->child(tab)->role(), QAccessible::PageTab);
                QCOMPARE(row->child(tab)->text(QAccessible::Name), spoken(tabs->tabText(tab)));
            }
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
                QVERIFY(accessibleText(widget, QAccessible::Description).isEmpty());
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
}

void TestAccessibility::tabOrderFollowsTheLayout_data()
{
    // Top to bottom, left to right: the entries in the order they stand, then what
    // computes (a button or the group of options), then Clear and Close.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("chain");
    const auto row = [](const char *name, const char *chain) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(chain).split(u' ');
    };
    row("Amour", "txtMonth txtYear txtInterest txtPrinciple cmdCalculate cmdClear cmdExit");
    row("Form31", "Text1 Option1 Command2 Command1");
    row("Liquid", "Text1 Option1 Command1 Command2");
    row("Form13", "Text1 Option1 Command2 Command1");
    row("Form9", "Text1 Option1 Command2 Command1");
    row("Form1", "Text1 Text2 Command1 Command3 Command2");
    row("Form12", "Text1 Text2 Text3 Text4 Command1 Command3 Command2");
    // Two columns of entries: each from top to bottom, the left one first.
    row("Form5", "Text1 Text2 Text3 Text4 Text6 Text5 Text7 Command1 Command3 Command2");
    row("Dialog", "OKButton");
    row("danger", "Text1 Text2 Command1 Command3 Command2");
    row("Form11", "Text1 Text2 Command2 Command3 Command1");
    row("frmBinary", "Text1 Command1 Command3 Command2");
    row("frmPrime", "Text1 Command1 Command2 Command3");
    // The boxes stand around the drawing: angle A at the top, then c, a, B and b.
    row("Trig", "Text4 Text1 Text2 Text5 Text3 Command1 Command2 Command3");
    // The row of tabs that holds the current one, then that page.
    row("Form6", "tabRow2 Text14 Text15 Command4 Text16 Command7");
    row("Form20", "Text1 Text2 Command1 Command3 Command2");
    row("Form19", "Text1 Command1 Command3 Command2");
    row("frmEvalTest", "Text1 cmdExec Command1 cmdClose");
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

    QCOMPARE(tabChain(window), chain);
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

    QWidget *panel = open(u"frmBar"_s);
    QVERIFY(panel);
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first && panel->isAncestorOf(first));
    QTest::keyClick(first, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_frame.opened.size(), 1);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
