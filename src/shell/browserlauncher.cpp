#include "shell/browserlauncher.h"

#include "shell/frameplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QSettings>
#include <QUrl>

// Qt GUI's global share context, exported by it for the modules that draw with OpenGL.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace
{

QString modulePath(const QString &applicationDir)
{
    return QDir(applicationDir).filePath(QString::fromUtf16(browserModuleName));
}

// The web engine draws its pages with OpenGL contexts that share with the program's
// windows through Qt's global share context, and crashes without one. Qt makes that
// context at start-up when asked to (Qt::AA_ShareOpenGLContexts), but then every
// start pays for an OpenGL context and its driver, browser or not (it doubled the
// start-up time); made here, as Qt would make it, it costs only the first "Online".
// Where OpenGL is missing the context stays invalid and the engine draws without it.
void prepareSharedGraphics()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
    // Gone with the application, while the window system is still there; the web
    // engine, loaded later, cleans up before it.
    qAddPostRoutine([] {
        QOpenGLContext *shared = qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
}

} // namespace

BrowserLauncher::BrowserLauncher(QString applicationDir) : m_applicationDir(std::move(applicationDir)) {}

BrowserLauncher::~BrowserLauncher() = default;

bool BrowserLauncher::available() const
{
    // The loader completes the name with the platform's prefix and suffix and knows the
    // file only when it is there; it loads nothing yet.
    return !QPluginLoader(modulePath(m_applicationDir)).fileName().isEmpty();
}

std::optional<QString> BrowserLauncher::open(QMdiArea *workspace)
{
    if (!m_module) {
        if (!m_loader) {
            prepareSharedGraphics();
            m_loader = std::make_unique<QPluginLoader>(modulePath(m_applicationDir));
            // The web engine does not survive being unloaded and loaded again.
            m_loader->setLoadHints(QLibrary::PreventUnloadHint);
        }
        m_module = qobject_cast<BrowserModule *>(m_loader->instance());
        if (!m_module)
            return QCoreApplication::translate("BrowserLauncher", "The web browser cannot be started: %1")
                .arg(m_loader->errorString());
    }

    QSettings store(QSettings::NativeFormat, QSettings::UserScope, placement::organizationName(),
                    placement::applicationName());
    QWidget *window = m_module->createWindow(browserpages::read(store, m_applicationDir));
    auto *child = new QMdiSubWindow(workspace);
    // Named after its window but not alike, so that findChild(name) finds the window.
    child->setObjectName(window->objectName() + QStringLiteral("SubWindow"));
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWidget(window);
    workspace->addSubWindow(child);
    child->adjustSize(); // its designed size, when it is restored
    child->showMaximized();
    return std::nullopt;
}

namespace browserpages
{

BrowserPages read(QSettings &store, const QString &applicationDir)
{
    const QString homePage = shippedHomePage(applicationDir);
    store.beginGroup(QStringLiteral("Browser"));
    BrowserPages pages{
        store.value(QStringLiteral("StartingAddress"), homePage).toString(),
        store.value(QStringLiteral("Home"), homePage).toString(),
        store.value(QStringLiteral("Search"), QStringLiteral("https://duckduckgo.com/")).toString()};
    store.endGroup();
    return pages;
}

QString shippedHomePage(const QString &applicationDir)
{
    //: The shipped home page's file, beside the program. Name a page of your language here
    //: (online/online_de.htm) only once it is added to assets/online.
    const QString page = QCoreApplication::translate("BrowserLauncher", "online/online.htm");
    return QUrl::fromLocalFile(QDir(applicationDir).filePath(page)).toString();
}

} // namespace browserpages
