// Every window of the catalog, opened in the frame as a user meets it: the texts it
// opens with read back under German settings, its boxes have the same neutral frame
// whatever the window's colour, and its read markers name what the user computes by.
#include "core/numbers/regionalsettings.h"
#include "extras/entryreading.h"
#include "shell/mainframe.h"
#include "shell/windowcatalog.h"
#include "support/toplevel.h"
#include "support/userinput.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

bool childWindow(const WindowEntry &entry)
{
    return entry.kind == WindowKind::Calculator || entry.kind == WindowKind::ToolWindow;
}

// The colour of a box's left border, halfway down.
QColor leftBorder(QWidget *box)
{
    const QImage image = box->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

// The same border drawn with the application's own palette, by a box of the same kind
// and size that belongs to no window. A plain line is drawn in the box's own text
// colour, which the window chooses; only the shades of the background are neutral.
QColor neutralLeftBorder(QWidget *box)
{
    std::unique_ptr<QWidget> twin;
    if (qobject_cast<QLineEdit *>(box)) {
        twin = std::make_unique<QLineEdit>();
    } else {
        auto label = std::make_unique<QLabel>();
        const auto *frame = static_cast<QFrame *>(box);
        label->setFrameStyle(frame->frameStyle());
        label->setLineWidth(frame->lineWidth());
        label->setMidLineWidth(frame->midLineWidth());
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, frame->palette().color(QPalette::WindowText));
        label->setPalette(palette);
        twin = std::move(label);
    }
    twin->resize(box->size());
    twin->ensurePolished();
    return leftBorder(twin.get());
}

} // namespace

class SuiteWindowsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainFrame> m_frame;

    void makeFrame(const QLocale &locale)
    {
        FrameSetup setup{RegionalSettings::fromLocale(locale), locale, windowCatalog(), m_settingsDir.path(),
                         ClickSound::Output::None};
        m_frame = std::make_unique<MainFrame>(std::move(setup));
        m_frame->showCentred();
        QApplication::setActiveWindow(m_frame.get());
    }

    QWidget *open(const QString &name)
    {
        m_frame->openWindow(name);
        return m_frame->findChild<QWidget *>(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // The frame writes its placement when it closes.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void cleanup()
    {
        m_frame.reset();
        deleteTopLevelWindows();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // A text the program writes itself must read back under the user's settings: no
    // entry opens with a read marker ("8.0" under German settings would be "not a
    // number"), and Home Loan computes from its defaults as far as they go.
    void defaultsReadBackUnderGermanSettings()
    {
        makeFrame(german);
        QStringList defaultsRead;
        for (const WindowEntry &entry : windowCatalog()) {
            if (!childWindow(entry))
                continue;
            QWidget *window = open(entry.name);
            QVERIFY2(window, qPrintable(entry.name));
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
            for (const QLineEdit *field : fields) {
                if (field->isReadOnly() || field->text().isEmpty())
                    continue;
                const QString where =
                    entry.name + u'.' + field->objectName() + u" \""_s + field->text() + u'"';
                QVERIFY2(!calcwindow::readMarker(field), qPrintable(where + u": "_s + field->toolTip()));
                defaultsRead << entry.name + u'.' + field->objectName();
            }
        }
        QVERIFY(defaultsRead.contains(u"Amour.txtInterest"_s));
        QCOMPARE(m_frame->findChild<QLineEdit *>(u"txtInterest"_s)->text(), u"8,0"_s);
    }

    // The style shades a box's frame from the window colour it stands on; teal, yellow
    // and navy windows must not tint their entry fields' and answers' borders.
    void boxesHaveTheSameNeutralFrameInEveryWindow()
    {
        makeFrame(unitedStates);
        int boxes = 0;
        for (const WindowEntry &entry : windowCatalog()) {
            if (!childWindow(entry))
                continue;
            QWidget *window = open(entry.name);
            QVERIFY2(window, qPrintable(entry.name));
            QVERIFY(QTest::qWaitForWindowExposed(window));
            if (QWidget *focus = QApplication::focusWidget())
                focus->clearFocus(); // a focused field has the highlight colour
            QList<QWidget *> framed;
            const QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
            for (QLineEdit *field : fields) {
                if (field->hasFrame())
                    framed << field;
            }
            const QList<QLabel *> labels = window->findChildren<QLabel *>();
            for (QLabel *label : labels) {
                if (label->frameShape() != QFrame::NoFrame)
                    framed << label;
            }
            for (QWidget *box : std::as_const(framed)) {
                const QString shown = leftBorder(box).name();
                const QString neutral = neutralLeftBorder(box).name();
                const QString where = entry.name + u'.' + box->objectName();
                QVERIFY2(shown == neutral, qPrintable(where + u": "_s + shown + u" instead of "_s + neutral));
                ++boxes;
            }
        }
        QVERIFY(boxes > 50);
    }

    void readMarkerNamesTheWindowsOwnButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("Home Loan: Calculate")
            << u"Amour"_s << u"txtInterest"_s << u"eight"_s << u"not a number: Calculate will stop here"_s;
        QTest::newRow("Number to Binary: Convert")
            << u"frmBinary"_s << u"Text1"_s << u"ten"_s << u"not a number: Convert will stop here"_s;
        QTest::newRow("Sales Tax: Compute")
            << u"Form1"_s << u"Text1"_s << u"1E309"_s << u"too large a number: Compute will stop here"_s;
        QTest::newRow("Right Triangle: Calculate")
            << u"Trig"_s << u"Text4"_s << u"1E309"_s << u"too large a number: Calculate will stop here"_s;
        QTest::newRow("Area, a tab's Compute")
            << u"Form6"_s << u"Text1"_s << u"1E309"_s << u"too large a number: Compute will stop here"_s;
        QTest::newRow("Metric to English: each option converts")
            << u"Form31"_s << u"Text1"_s << u"1E309"_s
            << u"too large a number: the conversion will stop here"_s;
    }

    void readMarkerNamesTheWindowsOwnButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, note);
        makeFrame(unitedStates);
        QWidget *opened = open(window);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        typeInto(opened, qPrintable(field), text);
        const QLineEdit *entry = opened->findChild<QLineEdit *>(field);
        QVERIFY(calcwindow::readMarker(entry));
        QCOMPARE(entry->toolTip(), note);
    }
};

QTEST_MAIN(SuiteWindowsTest)
#include "tst_suitewindows.moc"
