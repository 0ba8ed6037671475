#pragma once

#include "tools/browser/browsermodule.h"

#include <QObject>

// The browser module's entry point, found by QPluginLoader.
class BrowserPlugin : public QObject, public BrowserModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVI_BROWSER_MODULE_IID)
    Q_INTERFACES(BrowserModule)

public:
    QWidget *createWindow(const BrowserPages &pages) override;
};
