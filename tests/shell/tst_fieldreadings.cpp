// Every entry field of every window in the catalog says how it is read, and its
// window's computation reads it exactly so. The read marker takes the field's reading
// from the same table as the computation; this proves the two agree from outside:
// each field of each worked example gets a text that the lenient reading takes as the
// example's number and the strict reading refuses ("8.0" becomes "8.0x"). A field read
// leniently must leave every answer as the example has it; a field read strictly must
// stop the computation with a warning and give the field the focus.
#include "core/numbers/regionalsettings.h"
#include "extras/entryreading.h"
#include "shell/windowcatalog.h"
#include "support/fakeframe.h"
#include "support/messagebox.h"
#include "support/toplevel.h"
#include "support/workedexamples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Windows with entry fields of their own.
bool hasEntries(const WindowEntry &entry)
{
    return entry.kind == WindowKind::Calculator || entry.kind == WindowKind::ToolWindow;
}

QList<QLineEdit *> entryFields(const QWidget *window)
{
    QList<QLineEdit *> entries;
    const QList<QLineEdit *> edits = window->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        if (!edit->isReadOnly())
            entries << edit;
    }
    return entries;
}

} // namespace

class FieldReadingsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void everyEntryFieldHasAReading();
    void computationReadsEachFieldAsItsMarkerSays_data();
    void computationReadsEachFieldAsItsMarkerSays();

private:
    std::unique_ptr<QWidget> open(const QString &windowName)
    {
        const WindowEntry *entry = findWindowEntry(windowName);
        if (!entry)
            return nullptr;
        std::unique_ptr<QWidget> window(entry->create(WindowContext{m_settings, m_frame}));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }
    // Types the example's texts (one field's with `suffix` added), then presses its
    // buttons and chooses its options in order, closing the warnings on the way;
    // returns the texts of every label and text box but the changed field, by name.
    QMap<QString, QString> run(QWidget *window, const WorkedExample &example, const QString &changedField,
                               const QString &suffix, bool *warned);

    RegionalSettings m_settings =
        RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    FakeFrame m_frame;
};

void FieldReadingsTest::cleanup()
{
    deleteTopLevelWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void FieldReadingsTest::everyEntryFieldHasAReading()
{
    for (const WindowEntry &entry : windowCatalog()) {
        if (!hasEntries(entry))
            continue;
        std::unique_ptr<QWidget> window(entry.create(WindowContext{m_settings, m_frame}));
        for (const QLineEdit *field : entryFields(window.get())) {
            QVERIFY2(calcwindow::entryReading(field).has_value(),
                     qPrintable(entry.name + u'.' + field->objectName() + u" says not how it is read"_s));
        }
    }
}

void FieldReadingsTest::computationReadsEachFieldAsItsMarkerSays_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    for (const WorkedExample &example : workedExamples()) {
        for (const auto &[field, text] : example.entries)
            QTest::addRow("%s %s", qPrintable(example.window), qPrintable(field)) << example.window << field;
    }
}

void FieldReadingsTest::computationReadsEachFieldAsItsMarkerSays()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    const WorkedExample *example = findWorkedExample(window);
    QVERIFY(example);

    std::unique_ptr<QWidget> asGiven = open(window);
    QVERIFY(asGiven);
    bool warned = false;
    const QMap<QString, QString> expected = run(asGiven.get(), *example, field, QString(), &warned);
    QVERIFY2(!warned, "the worked example itself stops with a warning");
    asGiven.reset();

    std::unique_ptr<QWidget> changed = open(window);
    QVERIFY(changed);
    QLineEdit *entry = changed->findChild<QLineEdit *>(field);
    QVERIFY(entry);
    const std::optional<Reading> reading = calcwindow::entryReading(entry);
    QVERIFY(reading);
    if (*reading == Reading::None)
        QSKIP("the field is not read as a number");

    const QMap<QString, QString> answers = run(changed.get(), *example, field, u"x"_s, &warned);
    if (*reading == Reading::Lenient) {
        QVERIFY2(!warned, "a field read leniently stopped the computation");
        QCOMPARE(answers, expected);
    } else {
        QVERIFY2(warned, "a field read strictly took a text the strict reading refuses");
        QTRY_COMPARE(changed->focusWidget(), entry); // the field the window gives the focus back to
    }
}

QMap<QString, QString> FieldReadingsTest::run(QWidget *window, const WorkedExample &example,
                                              const QString &changedField, const QString &suffix,
                                              bool *warned)
{
    *warned = false;
    for (const auto &[field, text] : example.entries)
        putText(window, field, field == changedField ? text + suffix : text);
    for (const QString &action : example.actions) {
        press(window, action);
        QApplication::processEvents();
        if (QMessageBox *box = openMessageBox()) {
            *warned = true;
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
            QApplication::processEvents();
        }
    }
    QMap<QString, QString> texts;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (widget->objectName() == changedField)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.insert(label->objectName(), label->text());
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            texts.insert(edit->objectName(), edit->text());
    }
    return texts;
}

QTEST_MAIN(FieldReadingsTest)
#include "tst_fieldreadings.moc"
