#pragma once

#include "tools/browser/browsermodule.h"

#include <QString>
#include <memory>
#include <optional>

class QMdiArea;
class QPluginLoader;
class QSettings;
class BrowserModule;

// Opens browser windows for "Online": each call makes a new window, maximised in the
// workspace. The browser module (see tools/browser/browsermodule.h) is loaded from
// the program's directory on the first call, never at start-up, and stays loaded.
class BrowserLauncher
{
public:
    explicit BrowserLauncher(QString applicationDir);
    ~BrowserLauncher();
    BrowserLauncher(const BrowserLauncher &) = delete;
    BrowserLauncher &operator=(const BrowserLauncher &) = delete;

    // True when the browser module is in the program's directory.
    bool available() const;
    // A new browser window on the pages the settings name; the reason in plain words
    // when the module cannot be loaded.
    std::optional<QString> open(QMdiArea *workspace);

private:
    QString m_applicationDir;
    std::unique_ptr<QPluginLoader> m_loader;
    BrowserModule *m_module = nullptr;
};

namespace browserpages
{

// Group "Browser", keys "StartingAddress", "Home" and "Search". A key that is not
// there gives the default: the program's own home page for the first two, a web
// search for the third. A key that is there but empty opens nothing.
BrowserPages read(QSettings &store, const QString &applicationDir);

// The home page installed with the program, "<applicationDir>/online/online.htm", as a
// file URL.
QString shippedHomePage(const QString &applicationDir);

} // namespace browserpages
