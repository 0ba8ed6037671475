// Start-up: the application, the command line, the regional settings from the system
// locale, the font substitutes and the frame, shown centred. Every other window is
// created when it is first opened.
#include "shell/commandline.h"
#include "shell/mainframe.h"
#include "shell/selfcheck.h"
#include "suite/fonts.h"
#include "suite/startupprobe.h"
#include "suite/translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QTextStream>

namespace
{

// Help and version are answered without a display, so they work on a bare terminal.
bool asksForTextOnly(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all" ||
            argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Quorvi"));
    QApplication::setOrganizationName(QStringLiteral("Quorvi"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVI_VERSION));
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication textOnly(argc, argv);
        const Translations translations({QStringLiteral("quorvi")}, QLocale::system().uiLanguages());
        CommandLine::parse(QCoreApplication::arguments()); // prints and exits
        return 0;
    }
    QApplication app(argc, argv);
    const Translations translations({QStringLiteral("quorvi")}, QLocale::system().uiLanguages());
    // After QApplication has taken its own options (-platform, -style) from the arguments.
    const CommandLine commandLine = CommandLine::parse(QApplication::arguments());
    QApplication::setQuitOnLastWindowClosed(true);
    registerFontSubstitutes();
    // The suite's own face for menus and status bar too: it looks the part, and with
    // one font family to load the frame comes up measurably sooner.
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 9));

    FrameSetup setup = FrameSetup::forApplication(QLocale::system());
    const RegionalSettings settings = setup.settings;
    const QString applicationDir = setup.applicationDir;
    MainFrame frame(std::move(setup));
    frame.showCentred();
    if (commandLine.selfCheck) {
        QTextStream out(stdout);
        return runSelfCheck(frame, settings, applicationDir, out);
    }
    StartupProbe::attachIfRequested(frame.windowHandle());
    return app.exec();
}
