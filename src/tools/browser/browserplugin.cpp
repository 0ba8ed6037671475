#include "tools/browser/browserplugin.h"

#include "tools/browser/browserwindow.h"

#include <QLoggingCategory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{

// Settles what the web engine reads when it starts, that is before its first page.
// The engine's sandbox cannot start for the superuser, and without it the engine
// refuses to run at all. A user who starts the suite as root still gets pages: for
// that user alone the sandbox is switched off, as the engine's own switch for this
// case does. Everyone else keeps it.
void prepareWebEngine()
{
    // The engine lists its whole set-up when it starts; QT_LOGGING_RULES can ask for it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
#ifdef Q_OS_UNIX
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

} // namespace

QWidget *BrowserPlugin::createWindow(const BrowserPages &pages)
{
    static const bool prepared = (prepareWebEngine(), true);
    Q_UNUSED(prepared);
    return new BrowserWindow(pages);
}
