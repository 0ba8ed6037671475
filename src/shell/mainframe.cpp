// The frame: built from FrameSetup, with its menus made from the framemenus table.
// Menu entries and panel clicks reach the windows through openWindow(), which asks
// the WindowOpener; closing the frame writes its placement through placement::write.
#include "shell/mainframe.h"

#include "extras/calculatorextras.h"
#include "shell/currencyprogram.h"
#include "shell/framemenus.h"
#include "shell/frameplacement.h"
#include "shell/framestatusbar.h"
#include "shell/tapeaccess.h"
#include "shell/windowarrangement.h"
#include "shell/workspacesession.h"
#include "suite/calculatorwindow.h"
#include "suite/twips.h"
#include "tools/aboutbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace
{

// Three blanks after the name, and the maker's line far to the right of it.
QString frameCaption()
{
    return QCoreApplication::translate("MainFrame", "Quorvi   version 2.4") + QString(74, QLatin1Char(' ')) +
           QCoreApplication::translate("MainFrame", "by Brellwick") + QString(4, QLatin1Char(' '));
}

constexpr int clientWidthTwips = 9840;
constexpr int clientHeightTwips = 6930; // the status bar's 270 included, the menu bar not

} // namespace

FrameSetup FrameSetup::forApplication(const QLocale &systemLocale)
{
    const QLocale locale = RegionalSettings::effectiveLocale(systemLocale);
    FrameSetup setup{RegionalSettings::fromLocale(locale), locale, windowCatalog(),
                     QCoreApplication::applicationDirPath()};
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, placement::organizationName(),
                    placement::applicationName());
    setup.extras = ExtraSettings::read(store);
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!dataDir.isEmpty())
        setup.tapeFile = dataDir + QStringLiteral("/tape.jsonl");
    return setup;
}

MainFrame::MainFrame(FrameSetup setup, QWidget *parent)
    : QMainWindow(parent), m_settings(std::move(setup.settings)), m_locale(setup.locale),
      m_applicationDir(setup.applicationDir), m_workspace(new QMdiArea(this)),
      m_statusBar(new FrameStatusBar(m_locale, this)), m_opener(m_workspace, std::move(setup.catalog)),
      m_clickSound(clickSoundPath(setup.applicationDir), setup.soundOutput, {},
                   soundModulePath(setup.applicationDir)),
      m_browser(setup.applicationDir),
      m_extras(new CalculatorExtras(m_settings, setup.extras, setup.tapeFile, this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(frameCaption());
    // The small sizes only: the window system gets every size of the frame's icon at
    // start-up, and sending and decoding the 256-pixel one costs more than the rest of
    // the frame.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/quorvi-32.png"));
    icon.addFile(QStringLiteral(":/icons/quorvi-64.png"));
    setWindowIcon(icon);

    m_workspace->setObjectName(QStringLiteral("workspace"));
    m_workspace->setBackground(QColor(0, 128, 128));
    // Without scroll bars the workspace would grow to the tallest child (the panels are
    // taller than the workspace at start); children reaching past its edge are cut off.
    m_workspace->setMinimumSize(1, 1);
    arrangement::keepIconsInSight(m_workspace);
    setCentralWidget(m_workspace);
    setStatusBar(m_statusBar);
    createMenus();
    m_tapeAccess = new TapeAccess(this, m_statusBar, m_extras, [this](const QString &name) {
        return m_opener.open(name, WindowContext{m_settings, *this});
    });

    // The load step: the root panel of the button bar, at the workspace's top left.
    if (canOpen(QStringLiteral("frmBar")))
        openWindow(QStringLiteral("frmBar"));
}

MainFrame::~MainFrame() = default;

void MainFrame::createMenus()
{
    using framemenus::Command;
    for (const framemenus::Menu &menuData : framemenus::menuBar()) {
        if (menuData.entries.isEmpty()) {
            // A blank entry: an action of the menu bar itself, which opens no (empty)
            // popup when chosen and is connected to nothing. Disabled, so that the
            // keyboard passes it by instead of stopping at a gap with nothing to say.
            QAction *blank = menuBar()->addAction(framemenus::shownCaption(menuData.caption));
            blank->setObjectName(menuData.objectName);
            blank->setEnabled(false);
            continue;
        }
        QMenu *menu = menuBar()->addMenu(framemenus::shownCaption(menuData.caption));
        menu->setObjectName(menuData.objectName);
        menu->menuAction()->setObjectName(menuData.objectName + QStringLiteral("Action"));
        if (menuData.objectName == QLatin1String("mnuWindow"))
            m_windowMenu = menu;

        for (const framemenus::Entry &entry : menuData.entries) {
            if (entry.command == Command::None) {
                QAction *separator = menu->addSeparator();
                separator->setObjectName(entry.objectName);
                continue;
            }
            QAction *action = menu->addAction(framemenus::shownCaption(entry.caption));
            action->setObjectName(entry.objectName);
            switch (entry.command) {
            case Command::OpenWindow:
                // Entries of windows this build does not have stay visible, greyed.
                action->setEnabled(canOpen(entry.window));
                connect(action, &QAction::triggered, this, [this, name = entry.window] { openWindow(name); });
                break;
            case Command::ToggleStatusBar:
                action->setCheckable(true);
                action->setChecked(true);
                connect(action, &QAction::toggled, m_statusBar, &QWidget::setVisible);
                break;
            case Command::Exit:
                connect(action, &QAction::triggered, this, &QWidget::close);
                break;
            case Command::Currency:
                connect(action, &QAction::triggered, this, &MainFrame::startCurrencyProgram);
                break;
            case Command::Cascade:
                connect(action, &QAction::triggered, this, [this] { arrangement::cascade(m_workspace); });
                break;
            case Command::TileHorizontal:
                connect(action, &QAction::triggered, this,
                        [this] { arrangement::tileHorizontally(m_workspace); });
                break;
            case Command::TileVertical:
                connect(action, &QAction::triggered, this,
                        [this] { arrangement::tileVertically(m_workspace); });
                break;
            case Command::CloseAll:
                connect(action, &QAction::triggered, this, &MainFrame::closeAll);
                break;
            case Command::ArrangeIcons:
                connect(action, &QAction::triggered, this,
                        [this] { arrangement::arrangeIcons(m_workspace); });
                break;
            case Command::About:
                connect(action, &QAction::triggered, this, &MainFrame::showAbout);
                break;
            case Command::Online:
                action->setEnabled(m_browser.available());
                connect(action, &QAction::triggered, this, &MainFrame::openBrowser);
                break;
            case Command::None:
                break;
            }
        }
    }
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainFrame::rebuildWindowList);
}

// Below its own entries the Window menu lists the open child windows by caption,
// the active one checked; choosing one brings it to the front.
void MainFrame::rebuildWindowList()
{
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();

    const QList<QMdiSubWindow *> children = m_workspace->subWindowList();
    if (children.isEmpty())
        return;
    m_windowListActions.append(m_windowMenu->addSeparator());
    int number = 0;
    for (QMdiSubWindow *child : children) {
        ++number;
        const QString caption = child->widget() ? child->widget()->windowTitle() : child->windowTitle();
        QAction *action = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number).arg(caption));
        // Only the active one carries a mark; the others show no empty box.
        const bool active = child == m_workspace->currentSubWindow();
        action->setCheckable(active);
        action->setChecked(active);
        connect(action, &QAction::triggered, child, [this, child] {
            if (child->isMinimized())
                child->showNormal();
            m_workspace->setActiveSubWindow(child);
        });
        m_windowListActions.append(action);
    }
}

void MainFrame::showCentred()
{
    // The client area is the workspace and the status bar; the menu bar comes on top.
    resize(twips(clientWidthTwips), twips(clientHeightTwips) + menuBar()->sizeHint().height());
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    move(available.center() - rect().center());
    show();
    // Borders and title bar are known once the frame is shown: centre the whole of it.
    const QRect outer = frameGeometry();
    if (available.isValid() && outer != geometry())
        move(pos() + available.center() - outer.center());
    if (m_extras->switches().reopenWindows)
        reopenWorkspace();
}

bool MainFrame::canOpen(const QString &windowName) const
{
    return m_opener.canOpen(windowName);
}

void MainFrame::openWindow(const QString &windowName)
{
    m_opener.open(windowName, WindowContext{m_settings, *this});
}

void MainFrame::closeAll()
{
    // Every child window, the panels included, closes as its close box would close it;
    // top-level windows (NumberPad, Help) are not children and stay open.
    const QList<QMdiSubWindow *> children = m_workspace->subWindowList();
    for (QMdiSubWindow *child : children)
        child->close();
    if (canOpen(QStringLiteral("frmBar")))
        openWindow(QStringLiteral("frmBar"));
}

void MainFrame::playClickSound()
{
    m_clickSound.play();
}

void MainFrame::startCurrencyProgram()
{
    const QString program = currency::programPath(m_applicationDir);
    const currency::StartResult result = currency::start(program);
    if (result == currency::StartResult::Started)
        return;
    // Not modal to the caller: the click handler returns at once.
    QMessageBox *box =
        calcwindow::reportFailure(this, Failure{{}, currency::failureMessage(result, program)});
    box->setObjectName(QStringLiteral("currencyMessage"));
}

// Modal, owned by the frame: no other window of the suite takes input until it
// closes, and the command returns only then.
void MainFrame::showAbout()
{
    AboutBox box(this);
    box.exec();
}

void MainFrame::openBrowser()
{
    if (const std::optional<QString> failure = m_browser.open(m_workspace))
        calcwindow::reportFailure(this, Failure{{}, *failure});
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    keepWorkspace();
    m_workspace->closeAllSubWindows();
    if (!isMinimized())
        writePlacement();
    closeNumberPad();
    m_tapeAccess->closeTapeWindow();
    event->accept();
}

void MainFrame::writePlacement()
{
    const QRect frame = frameGeometry();
    const QRect frameTwips(pixelsToTwips(frame.x()), pixelsToTwips(frame.y()), pixelsToTwips(frame.width()),
                           pixelsToTwips(frame.height()));
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, placement::organizationName(),
                    placement::applicationName());
    placement::write(store, frameTwips, m_settings);
}

// Child windows bottom of the stack first, then the top-level ones (NumberPad, Help).
// Windows the catalog does not know (browser, schedule, Tape) are not kept.
void MainFrame::keepWorkspace()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, placement::organizationName(),
                    placement::applicationName());
    if (!m_extras->switches().reopenWindows) {
        workspacesession::forget(store);
        return;
    }
    QList<SavedWindow> windows;
    const QList<QMdiSubWindow *> children = m_workspace->subWindowList(QMdiArea::StackingOrder);
    for (const QMdiSubWindow *child : children) {
        const QWidget *window = child->widget();
        if (window && !child->isHidden() && canOpen(window->objectName()))
            windows.append(workspacesession::capture(window->objectName(), window, child->pos()));
    }
    const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
    for (const QWidget *window : topLevels) {
        if (window != this && window->isVisible() && canOpen(window->objectName()))
            windows.append(workspacesession::capture(window->objectName(), window, window->pos()));
    }
    workspacesession::write(store, windows);
}

void MainFrame::reopenWorkspace()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, placement::organizationName(),
                    placement::applicationName());
    const auto complain = [](const QString &line) { qWarning("Quorvi: %s", qPrintable(line)); };
    const QList<SavedWindow> windows = workspacesession::read(store, complain);
    for (const SavedWindow &saved : windows) {
        QWidget *window =
            canOpen(saved.name) ? m_opener.open(saved.name, WindowContext{m_settings, *this}) : nullptr;
        if (!window) {
            complain(QStringLiteral("saved window %1 is not a window of Quorvi; left out").arg(saved.name));
            continue;
        }
        if (saved.position) {
            auto *child = qobject_cast<QMdiSubWindow *>(window->parentWidget());
            (child ? static_cast<QWidget *>(child) : window)->move(*saved.position);
        }
        workspacesession::apply(saved, window);
    }
}

void MainFrame::closeNumberPad()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("Pad") && window->isVisible())
            window->close();
    }
}
