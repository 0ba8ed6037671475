#pragma once

#include "tools/browser/browsermodule.h"

#include <QWidget>
#include <memory>

namespace Ui
{
class frmBrowser;
}
class QTimer;
class QUrl;

// The browser window `frmBrowser`: a toolbar, an address box whose list holds each
// visited address once, newest first, and the page. The caption follows the page and
// reads "Working..." while a page loads, kept current by a 5 ms timer.
//
// Every step that cannot be done (no page to go back to, an address that does not
// read as one, an empty Home page) is skipped without a message; pages that cannot
// be loaded are reported by the page view itself.
class BrowserWindow : public QWidget
{
    Q_OBJECT

public:
    explicit BrowserWindow(BrowserPages pages, QWidget *parent = nullptr);
    ~BrowserWindow() override;

    // The designed size, which a restored window takes.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void layOut();
    // Starts loading the address as typed, unless it does not read as one.
    void navigate(const QString &address);
    void startWorking();
    QString locationName() const;

    void pageDownloaded();
    void pageReached(const QUrl &url);
    void addressPicked();
    void timerFired();
    void stop();

    std::unique_ptr<Ui::frmBrowser> m_ui;
    QTimer *m_timer; // `timTimer`: keeps the caption current while a page loads
    BrowserPages m_pages;
    bool m_loaded = false;
    bool m_busy = false;       // a page is loading
    bool m_listUpdate = false; // the window itself is rewriting the address list
};
