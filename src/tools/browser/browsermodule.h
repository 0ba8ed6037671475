#pragma once

// The browser module: the browser window and the web engine it needs, built as a
// plugin beside the program and loaded on the first "Online" (see
// shell/browserlauncher.h). Linking the web engine into the program itself would make
// every start-up pay for loading it, even when no page is ever opened.

#include <QString>
#include <QtPlugin>

class QWidget;

// Where a browser window starts and where its Home and Search buttons go. Addresses
// are as a user would type them ("example.com", a file path, a full URL).
struct BrowserPages {
    QString startingAddress; // opened when the window loads; empty opens nothing
    QString home;
    QString search;
};

class BrowserModule
{
public:
    virtual ~BrowserModule() = default;

    // A new browser window `frmBrowser`, not shown yet. It loads its starting address
    // when it is first shown. The caller owns it.
    virtual QWidget *createWindow(const BrowserPages &pages) = 0;
};

#define QUORVI_BROWSER_MODULE_IID "org.quorvi.BrowserModule/1"
Q_DECLARE_INTERFACE(BrowserModule, QUORVI_BROWSER_MODULE_IID)

// Library file name without prefix and suffix, as QPluginLoader takes it.
inline constexpr char16_t browserModuleName[] = u"quorvi_browser";
