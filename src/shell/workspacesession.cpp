// The frame captures each open window when it closes (capture, write) and, at the next
// start, opens them again in the same order and puts their texts back (read, apply).
#include "shell/workspacesession.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVariant>

namespace
{

// Everything is kept under one group as an array named Windows. Each element holds Name, an
// optional Left and Top, and three string lists. Each pair list is flattened into one string list
// so that it fits a single settings value.
const QString group = QStringLiteral("Workspace");
const QString windowsArray = QStringLiteral("Windows");
const QString nameKey = QStringLiteral("Name");
const QString leftKey = QStringLiteral("Left");
const QString topKey = QStringLiteral("Top");
const QString entriesKey = QStringLiteral("Entries"); // name, text, name, text...
const QString optionsKey = QStringLiteral("Options");
const QString tabsKey = QStringLiteral("Tabs"); // name, page, name, page...

// Entry fields the user types into; Qt's own inner fields (of spin boxes and the like)
// are not the window's.
QList<QLineEdit *> entryFields(const QWidget *window)
{
    QList<QLineEdit *> fields;
    // findChildren searches the whole tree below the window. Unnamed fields are dropped because
    // apply finds a field only by its objectName, so an unnamed text could never go back.
    const QList<QLineEdit *> all = window->findChildren<QLineEdit *>();
    for (QLineEdit *field : all) {
        if (!field->isReadOnly() && !field->objectName().isEmpty() &&
            !field->objectName().startsWith(QLatin1String("qt_")))
            fields.append(field);
    }
    return fields;
}

// Tab controls: whatever turns the pages of a stack and says which page it shows.
QList<QWidget *> tabControls(const QWidget *window)
{
    QList<QWidget *> controls;
    const QList<QStackedWidget *> stacks = window->findChildren<QStackedWidget *>();
    for (const QStackedWidget *stack : stacks) {
        // The stack's parent counts as a tab control only when it is named, is not the window
        // itself and has a currentIndex property. The contains check keeps a parent that holds
        // several stacks from being listed twice.
        QWidget *control = stack->parentWidget();
        if (control && control != window && !control->objectName().isEmpty() &&
            control->metaObject()->indexOfProperty("currentIndex") >= 0 && !controls.contains(control))
            controls.append(control);
    }
    return controls;
}

// Keeps a damaged value apart from zero. "12" gives 12, while "x" or an empty QVariant gives
// nullopt instead of 0.
std::optional<int> readInt(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

namespace workspacesession
{

void write(QSettings &store, const QList<SavedWindow> &windows)
{
    // Removing the group first stops keys from a longer earlier list from staying behind. For
    // example, after five windows were kept, writing two would otherwise leave elements three to
    // five in the store.
    store.remove(group);
    store.beginGroup(group);
    store.beginWriteArray(windowsArray, int(windows.size()));
    for (int i = 0; i < windows.size(); ++i) {
        const SavedWindow &window = windows.at(i);
        store.setArrayIndex(i);
        store.setValue(nameKey, window.name);
        // A window without a position writes neither key, so read leaves its position empty
        // without complaint.
        if (window.position) {
            store.setValue(leftKey, window.position->x());
            store.setValue(topKey, window.position->y());
        }
        QStringList entries;
        for (const auto &[name, text] : window.entries)
            entries << name << text;
        store.setValue(entriesKey, entries);
        store.setValue(optionsKey, window.options);
        QStringList tabs;
        for (const auto &[name, page] : window.tabs)
            tabs << name << QString::number(page);
        store.setValue(tabsKey, tabs);
    }
    store.endArray();
    store.endGroup();
    // Writes to storage at once instead of waiting for the store to be destroyed.
    store.sync();
}

void forget(QSettings &store)
{
    // Checks the group at the store's current level and syncs only when something was actually
    // removed.
    if (store.childGroups().contains(group)) {
        store.remove(group);
        store.sync();
    }
}

QList<SavedWindow> read(QSettings &store, const std::function<void(const QString &)> &complain)
{
    QList<SavedWindow> windows;
    store.beginGroup(group);
    // Gives 0 when no array was kept, so the result is an empty list.
    const int count = store.beginReadArray(windowsArray);
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        const QString where = QStringLiteral("saved window %1").arg(i + 1);
        SavedWindow window;
        window.name = store.value(nameKey).toString();
        // A nameless element is skipped entirely, so later windows move up one place in the
        // returned list.
        if (window.name.isEmpty()) {
            complain(where + QStringLiteral(" has no name; left out"));
            continue;
        }
        const QString named = where + QStringLiteral(" (") + window.name + QStringLiteral(")");
        // When both keys are absent, the window simply has no position. When only one is present,
        // the other reads as an invalid QVariant, readInt fails, and the place counts as damaged.
        if (store.contains(leftKey) || store.contains(topKey)) {
            const std::optional<int> left = readInt(store.value(leftKey));
            const std::optional<int> top = readInt(store.value(topKey));
            if (left && top)
                window.position = QPoint(*left, *top);
            else
                complain(named + QStringLiteral(": its place is damaged; it opens where a new window does"));
        }
        const QStringList entries = store.value(entriesKey).toStringList();
        // An odd count means a pair was split, so the whole list is dropped. For example,
        // ["amount","5","rate"] keeps nothing. A missing key reads as an empty list, which is even
        // and gives no entries.
        if (entries.size() % 2 == 0) {
            for (qsizetype at = 0; at < entries.size(); at += 2)
                window.entries.append({entries.at(at), entries.at(at + 1)});
        } else {
            complain(named + QStringLiteral(": its entry texts are damaged; left out"));
        }
        window.options = store.value(optionsKey).toStringList();
        const QStringList tabs = store.value(tabsKey).toStringList();
        bool tabsWhole = tabs.size() % 2 == 0;
        QList<std::pair<QString, int>> pages;
        // Tabs are all or nothing. In ["a","1","b","x"] the pair a, 1 is read, then "x" fails, the
        // loop stops and neither page is kept.
        for (qsizetype at = 0; tabsWhole && at < tabs.size(); at += 2) {
            const std::optional<int> page = readInt(tabs.at(at + 1));
            tabsWhole = page.has_value();
            if (page)
                pages.append({tabs.at(at), *page});
        }
        if (tabsWhole)
            window.tabs = pages;
        else
            complain(named + QStringLiteral(": its chosen tabs are damaged; left out"));
        // The window is kept even after complaints about its parts.
        windows.append(window);
    }
    store.endArray();
    store.endGroup();
    return windows;
}

SavedWindow capture(const QString &name, const QWidget *window, QPoint position)
{
    SavedWindow saved{name, position, {}, {}, {}};
    for (const QLineEdit *field : entryFields(window))
        saved.entries.append({field->objectName(), field->text()});
    // Only checked buttons with a name are kept, since apply finds each option by that name.
    const QList<QRadioButton *> options = window->findChildren<QRadioButton *>();
    for (const QRadioButton *option : options) {
        if (option->isChecked() && !option->objectName().isEmpty())
            saved.options.append(option->objectName());
    }
    for (const QWidget *control : tabControls(window))
        saved.tabs.append({control->objectName(), control->property("currentIndex").toInt()});
    return saved;
}

void apply(const SavedWindow &saved, QWidget *window)
{
    for (const auto &[name, page] : saved.tabs) {
        // Controls are matched by objectName, and saved names with no matching control are
        // skipped. Setting currentIndex makes the control turn its own stack.
        const QList<QWidget *> controls = tabControls(window);
        for (QWidget *control : controls) {
            if (control->objectName() == name)
                control->setProperty("currentIndex", page);
        }
    }
    // An option's action runs when it becomes chosen: its group must not hear of it.
    const QList<QButtonGroup *> groups = window->findChildren<QButtonGroup *>();
    // blockSignals returns the previous state. Each previous state is recorded so the restore
    // below puts back exactly what was there, rather than unblocking objects that were already
    // blocked.
    QList<std::pair<QObject *, bool>> silenced;
    for (QButtonGroup *optionGroup : groups)
        silenced.append({optionGroup, optionGroup->blockSignals(true)});
    for (const QString &name : saved.options) {
        if (auto *option = window->findChild<QRadioButton *>(name)) {
            // The button is also blocked, so its own toggled signal reaches no connection while it
            // is checked.
            silenced.append({option, option->blockSignals(true)});
            option->setChecked(true);
        }
    }
    // Restores each object to its recorded state, not simply to unblocked.
    for (const auto &[object, wasBlocked] : silenced)
        object->blockSignals(wasBlocked);

    const QList<QLineEdit *> fields = entryFields(window);
    // Texts go back by objectName. A saved name with no field is passed over, and if two fields
    // share a name, both get the text.
    for (const auto &[name, text] : saved.entries) {
        for (QLineEdit *field : fields) {
            if (field->objectName() == name)
                field->setText(text);
        }
    }
}

} // namespace workspacesession
