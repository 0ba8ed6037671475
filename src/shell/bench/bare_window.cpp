// The yardstick for scripts/measure-startup.sh: a bare window of the frame's make
// (menu bar, status bar, multiple-document workspace) and size, linked against
// Qt Widgets only, so that the frame's start-up can be compared with it.

#include "suite/startupprobe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char *title : {"File", "Home", "Geometry", "Window", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Entry"));
    auto *workspace = new QMdiArea;
    workspace->setBackground(QColor(0, 128, 128));
    window.setCentralWidget(workspace);
    window.statusBar()->showMessage(QStringLiteral("Status Bar"));
    window.resize(656, 462);
    window.show();
    StartupProbe::attachIfRequested(window.windowHandle());
    return app.exec();
}
