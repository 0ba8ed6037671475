#pragma once

#include "core/numbers/regionalsettings.h"
#include "extras/extrasettings.h"
#include "shell/browserlauncher.h"
#include "shell/clicksound.h"
#include "shell/windowcatalog.h"
#include "shell/windowopener.h"
#include "suite/framecommands.h"

#include <QList>
#include <QLocale>
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;
class CalculatorExtras;
class FrameStatusBar;
class TapeAccess;

// What the frame is built from. The program uses forApplication(); tests hand in
// their own catalog, directory and a silent click.
struct FrameSetup {
    RegionalSettings settings;
    QLocale locale;             // date and time in the status bar
    QList<WindowEntry> catalog; // the windows that can be opened by name
    QString applicationDir;     // where click.wav and the currency program are
    ClickSound::Output soundOutput = ClickSound::Output::AudioDevice;
    ExtraSettings extras{}; // the tape, answer actions and read markers switched on or off
    QString tapeFile{};     // where the tape is kept when keeping is on; empty: it cannot be

    // The running program's setup from the system locale (United States where that is
    // the neutral C locale), the suite's catalog, the program's directory, and the
    // switches of the extras from the settings store (the one thing read at start).
    static FrameSetup forApplication(const QLocale &systemLocale);
};

// The frame `frmMain`: the workspace that holds the panels and calculators as child
// windows, the menu bar, the status bar, and the commands the windows inside use.
// Closing it closes its children, writes its placement unless it is minimised, and
// closes the NumberPad. With "Reopen my windows next time" on, closing also keeps the
// open windows, and showing the frame opens them again.
class MainFrame : public QMainWindow, public FrameCommands
{
    Q_OBJECT

public:
    explicit MainFrame(FrameSetup setup, QWidget *parent = nullptr);
    ~MainFrame() override;

    bool canOpen(const QString &windowName) const override;
    void openWindow(const QString &windowName) override;
    void closeAll() override;
    void playClickSound() override;
    void startCurrencyProgram() override;

    QMdiArea *workspace() const { return m_workspace; }
    // Shows the frame at its design size, centred on its screen, and reopens the windows
    // kept when it last closed if the user wants them back.
    void showCentred();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void rebuildWindowList();
    void writePlacement();
    void keepWorkspace();
    void reopenWorkspace();
    void closeNumberPad();
    void showAbout();
    void openBrowser();

    RegionalSettings m_settings;
    QLocale m_locale;
    QString m_applicationDir;
    QMdiArea *m_workspace;
    FrameStatusBar *m_statusBar;
    WindowOpener m_opener;
    ClickSound m_clickSound;
    BrowserLauncher m_browser;
    CalculatorExtras *m_extras;
    TapeAccess *m_tapeAccess;
    QMenu *m_windowMenu = nullptr;
    QList<QAction *> m_windowListActions;
};
