/*
 * Tests the About box: how its store file is read, which program System Info starts or else which
 * message it shows, its fixed look, and how the Help menu opens it modally over the main frame.
 * initTestCase() prepares a temporary directory holding user settings, two shell scripts that each
 * create their own marker file when run, and a plain text file. Tests write store.conf there.
 * cleanup() removes that file, both markers and every top-level window, so each row starts with no
 * store and no marker.
 */
#include "shell/mainframe.h"
#include "suite/twips.h"
#include "support/messagebox.h"
#include "support/toplevel.h"
#include "tools/aboutbox.h"
#include "tools/machinestore.h"
#include "tools/systeminfo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// The locale handed to the main frame's setup in modalOverTheFrame().
const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

// Returns false if the open fails, the write is short or the permissions cannot be set.
bool writeFile(const QString &path, const QByteArray &content, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return file.setPermissions(permissions);
}

} // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A stand-in for the system-information program: leaves a marker beside itself.
    bool writeProgram(const QString &programPath, const QString &marker)
    {
        // Running the script creates its marker in the test directory, so finding that marker
        // shows which of the two scripts was started.
        const QByteArray script = "#!/bin/sh\ntouch '" + path(marker).toLocal8Bit() + "'\n";
        // The owner execute bit is set here; plain.txt gets no execute bit.
        return writeFile(programPath, script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(u"user"_s));
        // first/sysinfo: a program named by its full path; second/: a directory holding
        // the program under its usual file name; empty/: a directory without it.
        for (const QString &folder : {u"first"_s, u"second"_s, u"empty"_s})
            QVERIFY(QDir(m_dir.path()).mkpath(folder));
        QVERIFY(writeProgram(path(u"first/sysinfo"_s), u"started-first"_s));
        QVERIFY(writeProgram(path(u"second/"_s) + systeminfo::programFileName, u"started-second"_s));
        QVERIFY(writeFile(path(u"plain.txt"_s), "not a program", QFile::ReadOwner | QFile::WriteOwner));
    }

    void cleanup()
    {
        // Each row writes its own store and checks the markers afresh, so none of these may
        // survive a row.
        QFile::remove(path(u"store.conf"_s));
        QFile::remove(path(u"started-first"_s));
        QFile::remove(path(u"started-second"_s));
        deleteTopLevelWindows();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void storeValues_data()
    {
        QTest::addColumn<QByteArray>("store"); // null: no file
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("value");
        // One store serves four rows: a text value, a number, a name missing from a present
        // section, and a missing section.
        const QByteArray tools = "[SystemInformation]\nPath=/opt/tools/sysinfo\n[Numbers]\nSize=1024\n";
        QTest::newRow("text") << tools << u"SystemInformation"_s << u"Path"_s
                              << std::optional(u"/opt/tools/sysinfo"_s);
        QTest::newRow("number, as its digits")
            << tools << u"Numbers"_s << u"Size"_s << std::optional(u"1024"_s);
        QTest::newRow("missing value")
            << tools << u"SystemInformation"_s << u"Location"_s << std::optional<QString>();
        QTest::newRow("missing key") << tools << u"SharedTools"_s << u"Path"_s << std::optional<QString>();
        QTest::newRow("no store file")
            << QByteArray() << u"SystemInformation"_s << u"Path"_s << std::optional<QString>();
        // An empty value gives an engaged optional holding an empty string, unlike a missing
        // value.
        QTest::newRow("empty value is a value")
            << QByteArray("[A]\nV=\n") << u"A"_s << u"V"_s << std::optional(QString());
        QTest::newRow("quoted, with blanks") << QByteArray("[A]\nV=\"/opt/my tools/x\"\n") << u"A"_s << u"V"_s
                                             << std::optional(u"/opt/my tools/x"_s);
        QTest::newRow("unquoted comma")
            << QByteArray("[A]\nV=/opt/a,b\n") << u"A"_s << u"V"_s << std::optional(u"/opt/a,b"_s);
        // The \0 escape inside the quoted value ends it, so only the part before it is returned.
        QTest::newRow("cut at a zero character")
            << QByteArray("[A]\nV=\"/bin/x\\0/bin/y\"\n") << u"A"_s << u"V"_s << std::optional(u"/bin/x"_s);
    }

    void storeValues()
    {
        QFETCH(QByteArray, store);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, value);
        if (!store.isNull())
            QVERIFY(writeFile(path(u"store.conf"_s), store, QFile::ReadOwner | QFile::WriteOwner));
        // The file is named even in rows that did not write it; a missing file reads as no value.
        QCOMPARE(MachineStore(path(u"store.conf"_s)).value(key, name), value);
    }

    // "System Info...": the full path first, then the program in the shared directory,
    // else the message, with the box left open.
    void systemInfo_data()
    {
        QTest::addColumn<QString>("store");   // %1: the fixture folder; empty: no file
        QTest::addColumn<QString>("started"); // the marker the program leaves; empty: the message
        // Path is used over Location when both are set.
        QTest::newRow("first key present, the second not looked at")
            << u"[SystemInformation]\nPath=%1/first/sysinfo\n[SharedTools]\nLocation=%1/second\n"_s
            << u"started-first"_s;
        QTest::newRow("only the second, the program in its directory")
            << u"[SharedTools]\nLocation=%1/second\n"_s << u"started-second"_s;
        QTest::newRow("only the second, no program in its directory")
            << u"[SharedTools]\nLocation=%1/empty\n"_s << QString();
        QTest::newRow("neither key") << u"[Other]\nPath=%1/first/sysinfo\n"_s << QString();
        QTest::newRow("no store") << QString() << QString();
        // A Path that names no program is final: Location is not tried, even though it would work.
        QTest::newRow("first key names no program, the second is not tried")
            << u"[SystemInformation]\nPath=%1/missing\n[SharedTools]\nLocation=%1/second\n"_s << QString();
        // plain.txt has no execute permission.
        QTest::newRow("first key names a file that cannot be started")
            << u"[SystemInformation]\nPath=%1/plain.txt\n"_s << QString();
    }

    void systemInfo()
    {
        QFETCH(QString, store);
        QFETCH(QString, started);
        if (!store.isEmpty())
            QVERIFY(writeFile(path(u"store.conf"_s), store.arg(m_dir.path()).toUtf8(),
                              QFile::ReadOwner | QFile::WriteOwner));

        AboutBox box(nullptr, MachineStore(path(u"store.conf"_s)));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.findChild<QPushButton *>(u"cmdSysInfo"_s), Qt::LeftButton);

        if (!started.isEmpty()) {
            // The script runs as a separate process, so its marker may appear only after the click
            // has returned.
            QTRY_VERIFY(QFile::exists(path(started)));
            QVERIFY(!openMessageBox());
            // started-second exists only in the row that expects it, so starting the first program
            // never also starts the second.
            QCOMPARE(QFile::exists(path(u"started-second"_s)), started == u"started-second"_s);
        } else {
            QMessageBox *message = openMessageBox();
            QVERIFY(message);
            QCOMPARE(message->text(), u"System Information Is Unavailable At This Time"_s);
            QCOMPARE(message->windowTitle(), u"Quorvi"_s);
            QCOMPARE(message->standardButtons(), QMessageBox::Ok);
            QCOMPARE(message->parentWidget(), &box);
            // Return closes the message; the box must still be open afterwards.
            QTest::keyClick(message, Qt::Key_Return);
            QTRY_VERIFY(!openMessageBox());
            QVERIFY(!QFile::exists(path(u"started-first"_s)) && !QFile::exists(path(u"started-second"_s)));
        }
        QVERIFY(box.isVisible());
    }

    void look()
    {
        AboutBox box(nullptr, MachineStore(path(u"store.conf"_s)));
        QCOMPARE(box.objectName(), u"frmAbout"_s);
        QCOMPARE(box.windowTitle(), u"About Quorvi"_s);
        // Equal minimum and maximum sizes keep the box at 5730 by 4200 twips.
        QCOMPARE(box.size(), QSize(twips(5730), twips(4200)));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) &&
                !flags.testFlag(Qt::WindowMaximizeButtonHint));

        const struct {
            const char *name;
            QString text;
            QString family;
            qreal points;
            QColor colour;
        } labels[] = {
            {"lblTitle", u"Quorvi"_s, u"Comic Sans MS"_s, 18, QColor(255, 0, 0)},
            {"lblDescription", u"by Brellwick"_s, u"Comic Sans MS"_s, 14.25, QColor(255, 0, 0)},
            {"Label1", u"calculating software"_s, u"Tempus Sans ITC"_s, 12, QColor(192, 192, 192)},
            {"Label2", u"Version 2.4"_s, u"Arial"_s, 8.25, QColor(224, 224, 224)},
        };
        for (const auto &expected : labels) {
            auto *label = box.findChild<QLabel *>(QLatin1String(expected.name));
            QVERIFY2(label, expected.name);
            QCOMPARE(label->text(), expected.text);
            QCOMPARE(label->font().family(), expected.family);
            QCOMPARE(label->font().pointSizeF(), expected.points);
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), expected.colour);
            QVERIFY(!label->autoFillBackground());
        }
        auto *version = box.findChild<QLabel *>(u"lblVersion"_s);
        QCOMPARE(version->text(), u"Version 2.4.0"_s);
        QVERIFY(version->isHidden());
        // Checked with numbers of its own: major, minor and revision joined by dots after
        // "Version".
        QCOMPARE(versionText(10, 0, 7), u"Version 10.0.7"_s);

        auto *white = box.findChild<QWidget *>(u"Line1_0"_s);
        auto *grey = box.findChild<QWidget *>(u"Line1_1"_s);
        // Two lines at the same spot: a white one 2 pixels tall and a grey one 1 pixel tall, the
        // grey 5552 − 5520 = 32 twips longer.
        QCOMPARE(white->geometry(), QRect(twips(120), twips(2880), twips(5520 - 120), 2));
        QCOMPARE(grey->geometry(), QRect(twips(120), twips(2880), twips(5552 - 120), 1));
        QCOMPARE(white->palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(grey->palette().color(QPalette::Window), QColor(128, 128, 128));

        QVERIFY(box.findChild<QPushButton *>(u"cmdOK"_s)->isDefault());
        QCOMPARE(box.findChild<QPushButton *>(u"cmdSysInfo"_s)->text(), u"&System Info..."_s);
    }

    // From the Help menu: modal, owned by the frame, and the command returns only once
    // the box has closed, by Enter, Esc or OK.
    void modalOverTheFrame_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << u"enter"_s;
        QTest::newRow("Esc") << u"escape"_s;
        QTest::newRow("OK") << u"ok"_s;
    }

    void modalOverTheFrame()
    {
        QFETCH(QString, how);
        FrameSetup setup = FrameSetup::forApplication(unitedStates);
        setup.soundOutput = ClickSound::Output::None;
        MainFrame frame(std::move(setup));
        frame.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        // These are read inside the timer, because by the time trigger() returns the box has
        // closed.
        QString seen; // the modal window's name, read while it is open
        QWidget *owner = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        bool closed = false;
        // trigger() does not return while the box is open, so this zero-delay timer acts from
        // inside the box's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = box->objectName();
            owner = box->parentWidget();
            modality = box->windowModality();
            // Keys go to the focus widget, or to the box itself when nothing has focus.
            QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
            if (how == u"enter"_s) {
                QTest::keyClick(focus, Qt::Key_Return);
            } else if (how == u"escape"_s) {
                QTest::keyClick(focus, Qt::Key_Escape);
            } else {
                QTest::mouseClick(box->findChild<QPushButton *>(u"cmdOK"_s), Qt::LeftButton);
            }
            // Checked right after the key or click, before the box's loop has returned.
            closed = !box->isVisible();
            if (!closed)
                box->reject(); // never leave the test waiting in the box's loop
        });
        frame.findChild<QAction *>(u"mnuHelpAbout"_s)->trigger();

        QCOMPARE(seen, u"frmAbout"_s);
        QCOMPARE(owner, &frame);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(closed);
        // No modal window may remain once trigger() has returned.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
