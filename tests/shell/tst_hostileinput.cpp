// Hostile input in every window of the catalog. Each entry field gets, one case at a
// time, a text no user should type: a megabyte of digits or of random characters,
// numbers at and beyond the double range, NaN, Infinity, &HFFFFFFFF, nothing, a lone
// minus. Then every option is chosen and every button but Close is pressed, Clear
// last. Each case starts from the window's worked example, so that answers are
// showing. Nothing may crash or freeze; each handler returns in bounded time (the
// slowest are printed); a failing step leaves every answer shown before it, and its
// warning sends the focus to an entry field.
//
// Text is put in as a paste or a drop would: the field keeps what its length limit
// allows.
#include "core/numbers/regionalsettings.h"
#include "shell/windowcatalog.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/toplevel.h"
#include "support/workedexamples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Far above any handler's time, even under the sanitizers on a busy machine; a
// handler that takes this long has frozen the window.
constexpr qint64 handlerLimitMs = 5000;

constexpr qsizetype megabyte = 1 << 20;

QString randomText(qsizetype length, char first, char last, quint32 seed)
{
    QRandomGenerator random(seed);
    QString text(length, Qt::Uninitialized);
    for (QChar &ch : text)
        ch = QChar(random.bounded(int(first), int(last) + 1));
    return text;
}

struct HostileText {
    QString name;
    QString text;
};

const QList<HostileText> &hostileTexts()
{
    static const QList<HostileText> texts = {
        {u"1 MB of digits"_s, randomText(megabyte, '0', '9', 15)},
        {u"1 MB of printable characters"_s, randomText(megabyte, ' ', '~', 16)},
        {u"1E+308"_s, u"1E+308"_s},
        {u"-1E+308"_s, u"-1E+308"_s},
        {u"1E-320"_s, u"1E-320"_s},
        {u"NaN"_s, u"NaN"_s},
        {u"Infinity"_s, u"Infinity"_s},
        {u"&HFFFFFFFF"_s, u"&HFFFFFFFF"_s},
        {u"empty"_s, QString()},
        {u"lone minus"_s, u"-"_s},
    };
    return texts;
}

QString caption(const QAbstractButton *button)
{
    QString text = button->text();
    return text.remove(u'&');
}

// Every option, then every button except Close, with Clear last. (Tab bars' own scroll
// buttons are not the window's.)
QList<QAbstractButton *> actionsOf(const QWidget *window)
{
    QList<QAbstractButton *> options, computes, clears;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        const QString text = caption(button);
        if (qobject_cast<QRadioButton *>(button))
            options << button;
        else if (!qobject_cast<QPushButton *>(button))
            continue;
        else if (text == u"Clear")
            clears << button;
        else if (text != u"Close" && text != u"Exit")
            computes << button;
    }
    return options + computes + clears;
}

QList<QLineEdit *> entryFields(const QWidget *window)
{
    QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
    fields.removeIf([](const QLineEdit *field) { return field->isReadOnly(); });
    return fields;
}

// What a failing step must leave showing: every text of a label or a locked box that
// was not empty, and every control that was shown.
struct Showing {
    QMap<QString, QString> texts;
    QList<QPointer<QWidget>> shown;
};

Showing showing(const QWidget *window)
{
    Showing now;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!child->isHidden())
            now.shown << child;
        QString text;
        if (const auto *label = qobject_cast<QLabel *>(child))
            text = label->text();
        else if (const auto *box = qobject_cast<QLineEdit *>(child); box && box->isReadOnly())
            text = box->text();
        if (!text.isEmpty() && !child->objectName().isEmpty())
            now.texts.insert(child->objectName(), text);
    }
    return now;
}

// The first thing a failing step took away, or empty.
QString lostAnswer(const QWidget *window, const Showing &before)
{
    const Showing after = showing(window);
    for (auto it = before.texts.cbegin(); it != before.texts.cend(); ++it) {
        if (!after.texts.contains(it.key()))
            return it.key() + u" lost \""_s + it.value().left(40) + u'"';
    }
    for (const QPointer<QWidget> &widget : before.shown) {
        if (widget && widget->isHidden())
            return widget->objectName() + u" was hidden"_s;
    }
    return {};
}

struct WindowRecord {
    qint64 nanoseconds = -1; // the slowest step
    QString step;
    int steps = 0;
    int warnings = 0;
};

} // namespace

class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cleanupTestCase();

    void everyWindowWithEntriesHasAWorkedExample();
    void everyEntryTakesHostileText_data();
    void everyEntryTakesHostileText();

private:
    std::unique_ptr<QWidget> create(const WindowEntry &entry)
    {
        return std::unique_ptr<QWidget>(entry.create(WindowContext{m_settings, m_frame}));
    }
    void runWorkedExample(QWidget *window, const WorkedExample &example);
    void runStep(QWidget *window, QAbstractButton *action, const QString &step);

    RegionalSettings m_settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame m_frame;
    std::unique_ptr<QWidget> m_window;
    QMap<QString, WindowRecord> m_records;
};

void HostileInputTest::cleanup()
{
    m_window.reset();
    deleteTopLevelWindows(); // warnings left open by a failed check
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void HostileInputTest::cleanupTestCase()
{
    WindowRecord slowest;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        qInfo("%s: %d steps, %d warnings; slowest %.3f ms, %s", qPrintable(it.key()), it->steps, it->warnings,
              it->nanoseconds / 1e6, qPrintable(it->step));
        if (it->nanoseconds > slowest.nanoseconds)
            slowest = *it;
    }
    qInfo("slowest handler of all: %.3f ms, %s", slowest.nanoseconds / 1e6, qPrintable(slowest.step));
}

// A new window with entry fields gets a worked example, and every example names only
// controls its window has, so that the hostile cases start from answers and the
// benchmark times what it says.
void HostileInputTest::everyWindowWithEntriesHasAWorkedExample()
{
    for (const WindowEntry &entry : windowCatalog()) {
        if (entry.kind == WindowKind::Panel)
            continue;
        const std::unique_ptr<QWidget> window = create(entry);
        const WorkedExample *example = findWorkedExample(entry.name);
        if (entryFields(window.get()).isEmpty()) {
            QVERIFY2(!example, qPrintable(entry.name));
            continue;
        }
        QVERIFY2(example, qPrintable(entry.name + u" has no worked example"_s));
        for (const auto &[field, text] : example->entries) {
            const auto *edit = window->findChild<QLineEdit *>(field);
            QVERIFY2(edit && !edit->isReadOnly(), qPrintable(entry.name + u": no entry "_s + field));
        }
        for (const QString &action : example->actions)
            QVERIFY2(window->findChild<QAbstractButton *>(action),
                     qPrintable(entry.name + u": no button or option "_s + action));
    }
}

void HostileInputTest::everyEntryTakesHostileText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("hostile"); // index into hostileTexts()

    for (const WindowEntry &entry : windowCatalog()) {
        if (entry.kind == WindowKind::Panel)
            continue;
        const std::unique_ptr<QWidget> window = create(entry);
        const QList<QLineEdit *> fields = entryFields(window.get());
        for (const QLineEdit *field : fields) {
            for (int hostile = 0; hostile < hostileTexts().size(); ++hostile) {
                QTest::addRow("%s %s: %s", qPrintable(entry.name), qPrintable(field->objectName()),
                              qPrintable(hostileTexts().at(hostile).name))
                    << entry.name << field->objectName() << hostile;
            }
        }
    }
}

void HostileInputTest::everyEntryTakesHostileText()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(int, hostile);
    const HostileText &text = hostileTexts().at(hostile);

    const WindowEntry *entry = findWindowEntry(window);
    QVERIFY(entry);
    m_window = create(*entry);
    m_window->show();
    const WorkedExample *example = findWorkedExample(window);
    if (example) {
        runWorkedExample(m_window.get(), *example);
        if (QTest::currentTestFailed())
            return;
    }

    // The example's texts typed anew (steps may have rewritten them or filled other
    // fields), but the hostile text in this one field.
    for (QLineEdit *other : entryFields(m_window.get()))
        other->clear();
    if (example) {
        for (const auto &[name, typed] : example->entries)
            QVERIFY(putText(m_window.get(), name, typed));
    }
    QVERIFY(putText(m_window.get(), field, text.text));
    QCoreApplication::processEvents(); // shown once, as the user sees it

    for (QAbstractButton *action : actionsOf(m_window.get())) {
        runStep(m_window.get(), action, field + u" = "_s + text.name + u", then "_s + action->objectName());
        if (QTest::currentTestFailed())
            return;
    }
}

void HostileInputTest::runWorkedExample(QWidget *window, const WorkedExample &example)
{
    for (const auto &[name, typed] : example.entries)
        QVERIFY(putText(window, name, typed));
    for (const QString &action : example.actions) {
        QVERIFY(press(window, action));
        QVERIFY2(!openMessageBox(), qPrintable(u"the worked example fails at "_s + action));
    }
}

// One click: timed, and if it fails, checked for the answers it must keep and for the
// entry its warning names.
void HostileInputTest::runStep(QWidget *window, QAbstractButton *action, const QString &step)
{
    bringToFront(action);
    action->setFocus(Qt::MouseFocusReason); // a click takes the focus first
    const Showing before = showing(window);

    QElapsedTimer timer;
    timer.start();
    action->click();
    const qint64 nanoseconds = timer.nsecsElapsed();

    WindowRecord &record = m_records[window->objectName()];
    ++record.steps;
    if (nanoseconds > record.nanoseconds) {
        record.nanoseconds = nanoseconds;
        record.step = step;
    }
    QVERIFY2(nanoseconds < handlerLimitMs * 1000000,
             qPrintable(step + u" took "_s + QString::number(nanoseconds / 1000000) + u" ms"_s));

    QMessageBox *box = openMessageBox();
    if (!box)
        return;
    ++record.warnings;
    const QString message = box->text();
    QCOMPARE(box->windowTitle(), u"Quorvi"_s);
    const QString lost = lostAnswer(window, before);
    QVERIFY2(lost.isEmpty(), qPrintable(step + u" failed with \""_s + message + u"\" and "_s + lost));

    box->button(QMessageBox::Ok)->click();
    QVERIFY(!openMessageBox());
    const auto *focus = qobject_cast<QLineEdit *>(window->focusWidget());
    QVERIFY2(focus && !focus->isReadOnly() && focus->isVisibleTo(window),
             qPrintable(step + u": the warning \""_s + message + u"\" names no entry field"_s));
}

QTEST_MAIN(HostileInputTest)
#include "tst_hostileinput.moc"
