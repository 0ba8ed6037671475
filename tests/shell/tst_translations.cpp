// The program's words in the user's language: which catalog the user's UI languages
// choose, and a few texts of each kind as the running suite shows them in German.
#include "calc/household/homeloan.h"
#include "core/numbers/regionalsettings.h"
#include "shell/browserlauncher.h"
#include "shell/mainframe.h"
#include "suite/translations.h"
#include "tools/helpwindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
// German settings are needed for the frame's regional settings and for reading numbers with a
// decimal comma.
const QLocale germany(QLocale::German, QLocale::Germany);

} // namespace

// Drives Translations with chosen lists of UI languages and reads texts back through
// QCoreApplication::translate and the widgets of a real frame.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // The frame writes its placement when it closes, so settings go to a temporary folder.
    // Standard paths go to their test locations for the same reason.
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QStandardPaths::setTestModeEnabled(true);
    }

    // Every row gives the language expected back (empty when no catalog is chosen) and the word
    // expected for "File". The languages are taken in the user's order: "de-AT" still picks the
    // German catalog "de". With "en-GB" first, English wins before "de-DE" is reached. "C" and an
    // empty list choose nothing.
    void choosesFromTheUserLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");

        QTest::newRow("German of Germany") << QStringList{u"de-DE"_s, u"en-US"_s} << u"de"_s << u"Datei"_s;
        QTest::newRow("German of Austria, the German catalog")
            << QStringList{u"de-AT"_s} << u"de"_s << u"Datei"_s;
        QTest::newRow("French first, then German")
            << QStringList{u"fr-FR"_s, u"de"_s} << u"de"_s << u"Datei"_s;
        QTest::newRow("English before German")
            << QStringList{u"en-GB"_s, u"de-DE"_s} << QString() << u"File"_s;
        QTest::newRow("no catalog for French") << QStringList{u"fr-FR"_s} << QString() << u"File"_s;
        QTest::newRow("the neutral locale") << QStringList{u"C"_s} << QString() << u"File"_s;
        QTest::newRow("none") << QStringList{} << QString() << u"File"_s;
    }

    void choosesFromTheUserLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QFETCH(QString, file);

        {
            // The catalog is chosen when the object is made and withdrawn when it is destroyed.
            // This block keeps it alive only for the two checks inside.
            const Translations translations({u"quorvi"_s}, uiLanguages);
            QCOMPARE(translations.language(), language);
            // The "FrameMenus" text "File" shows which catalog is installed: "Datei" when the
            // German one is, and the text unchanged when none is.
            QCOMPARE(QCoreApplication::translate("FrameMenus", "File"), file);
        }
        // Gone with the object: English again.
        QCOMPARE(QCoreApplication::translate("FrameMenus", "File"), u"File"_s);
    }

    // Qt's own catalog comes with the program's: the standard buttons speak German too.
    void loadsQtsOwnTexts()
    {
        // A Qt-owned context such as "QPlatformTheme" is translated only if Qt's own catalog was
        // loaded alongside the program's.
        const Translations translations({u"quorvi"_s}, {u"de-DE"_s});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
    }

    // The suite's own texts of each kind, read from the running frame and windows.
    void showsGermanInTheFrame_data()
    {
        // A control is found by a path of object names separated by "/". Each name is looked up
        // among the descendants of the object the previous name found.
        QTest::addColumn<QString>("window"); // opened first; empty for the frame itself
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");

        QTest::newRow("menu") << QString() << u"mnuFileAction"_s << u"Datei"_s;
        QTest::newRow("menu entry") << QString() << u"mnuWindowTileHorizontal"_s << u"&Horizontal anordnen"_s;
        QTest::newRow("panel button") << QString() << u"frmBar/Label9"_s << u"Haushalt"_s;
        QTest::newRow("window caption") << u"Form1"_s << u"Form1"_s << u"Mehrwertsteuer"_s;
        QTest::newRow("entry caption") << u"Amour"_s << u"Amour/Label1"_s << u"Raten pro Jahr"_s;
        QTest::newRow("button") << u"Amour"_s << u"Amour/cmdCalculate"_s << u"Berechnen"_s;
    }

    void showsGermanInTheFrame()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, german);

        // The catalog is installed before the frame is built, so the frame and its windows are
        // created while German is in place.
        const Translations translations({u"quorvi"_s}, {u"de-DE"_s});
        FrameSetup setup = FrameSetup::forApplication(germany);
        // The application folder points at the temporary folder instead of the one the platform
        // settings would give.
        setup.applicationDir = m_settingsDir.path();
        MainFrame frame(std::move(setup));
        if (!window.isEmpty())
            frame.openWindow(window);

        const QStringList path = control.split(u'/');
        QObject *found = &frame;
        // Once a name is not found, found stays null for the rest of the path, and the check below
        // reports the whole path.
        for (const QString &name : path)
            found = found ? found->findChild<QObject *>(name) : nullptr;
        QVERIFY2(found, qPrintable(control));
        QString text;
        // QAction is not a widget, so it is tried on its own. Labels and buttons come before the
        // generic widget, because their shown text is not their window title. Only a window falls
        // through to its caption.
        if (auto *menu = qobject_cast<QAction *>(found))
            text = menu->text();
        else if (auto *label = qobject_cast<QLabel *>(found))
            text = label->text();
        else if (auto *button = qobject_cast<QPushButton *>(found))
            text = button->text();
        else if (auto *widget = qobject_cast<QWidget *>(found))
            text = widget->windowTitle();
        QCOMPARE(text, german);
    }

    // A failure message and a help topic: texts the code writes, not the forms.
    void showsGermanMessagesAndHelp()
    {
        const Translations translations({u"quorvi"_s}, {u"de-DE"_s});
        const RegionalSettings settings = RegionalSettings::fromLocale(germany);
        // The third entry "x" cannot be read as a number under German settings, so the computation
        // fails. Its message must come back in German.
        const Computation result = computeHomeLoan({u"12"_s, u"30"_s, u"x"_s, u"100000"_s}, settings);
        QVERIFY(result.failure);
        QCOMPARE(result.failure->message, u"Zinssatz ist keine Zahl."_s);

        // The help window is built on its own, without a frame, and its labels are translated when
        // it is constructed.
        HelpWindow help;
        const auto *features = help.findChild<QLabel *>(u"Label12"_s);
        QVERIFY(features);
        // The label holds a long text, so only its German opening is compared. The full text goes
        // into the failure message.
        QVERIFY2(features->text().startsWith(u"Quorvi Version 2.4 bietet eine interaktive Schaltleiste"_s),
                 qPrintable(features->text()));
        QCOMPARE(help.findChild<QLabel *>(u"Label4"_s)->text(), u"Funktionen"_s);
    }

    // The browser's shipped home page in the same language, built beside the program.
    void opensTheGermanHomePage()
    {
        const Translations translations({u"quorvi"_s}, {u"de-DE"_s});
        // QUORVI_PROGRAM_DIR is where the build put the program. The German page must end in
        // "_de.htm" and must exist there on disk.
        const QUrl page(browserpages::shippedHomePage(QStringLiteral(QUORVI_PROGRAM_DIR)));
        QVERIFY2(page.path().endsWith(u"/online/online_de.htm"_s), qPrintable(page.toString()));
        QVERIFY2(QFile::exists(page.toLocalFile()), qPrintable(page.toLocalFile()));
    }

private:
    QTemporaryDir m_settingsDir;
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
