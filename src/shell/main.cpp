// Start-up: the application, the regional settings from the system locale, the font
// substitutes and the frame, shown centred. Every other window is created when it is
// first opened.
#include "shell/fonts.h"
#include "shell/mainframe.h"
#include "shell/startupprobe.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvi"));
    QApplication::setOrganizationName(QStringLiteral("Quorvi"));
    QApplication::setQuitOnLastWindowClosed(true);
    registerFontSubstitutes();
    // The suite's own face for menus and status bar too: it looks the part, and with
    // one font family to load the frame comes up measurably sooner.
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 9));

    MainFrame frame(FrameSetup::forApplication(QLocale::system()));
    frame.showCentred();
    StartupProbe::attachIfRequested(frame.windowHandle());
    return app.exec();
}
