// The browser window. Navigation starts from the address box (Enter or a pick from its
// list), from the toolbar, or from the starting address when the window loads; the
// page view reports back when it has reached an address (pageReached: the address list
// is rewritten) and when the page has finished loading (pageDownloaded: the caption).
#include "tools/browser/browserwindow.h"

#include "suite/twips.h"
#include "ui_browserwindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace
{

// The layout, in twips.
constexpr int margin = 50;           // left of the address box and of the page
constexpr int widthAllowance = 100;  // inner width less the address box's and the page's width
constexpr int heightAllowance = 100; // below the page
constexpr int addressGap = 15;       // between the address label and the address box

// An address as the user typed it; an empty URL when it does not read as one.
QUrl addressUrl(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url = QUrl::fromUserInput(trimmed, QString(), QUrl::AssumeLocalFile);
    return url.isValid() ? url : QUrl();
}

} // namespace

BrowserWindow::BrowserWindow(BrowserPages pages, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmBrowser>()), m_timer(new QTimer(this)),
      m_pages(std::move(pages))
{
    m_ui->setupUi(this);
    setWindowTitle(QString()); // the page gives the caption
    m_timer->setObjectName(QStringLiteral("timTimer"));
    m_timer->setInterval(5);

    QWebEngineView *view = m_ui->brwWebBrowser;
    // Busy is the view's own state, from the start of a load to its end. A load starts
    // a moment after it is asked for (or not at all, for another place on the same
    // page), so the start switches the timer on too: the caption reads "Working..."
    // for as long as any load of the page takes.
    connect(view, &QWebEngineView::loadStarted, this, [this] {
        m_busy = true;
        startWorking();
    });
    connect(view, &QWebEngineView::loadFinished, this, &BrowserWindow::pageDownloaded);
    connect(view, &QWebEngineView::urlChanged, this, &BrowserWindow::pageReached);
    connect(m_timer, &QTimer::timeout, this, &BrowserWindow::timerFired);

    connect(m_ui->cboAddress, &QComboBox::activated, this, &BrowserWindow::addressPicked);
    // Enter is taken before the address box sees it, so that the box neither adds the
    // text to its list nor reports a pick of its own. A real keyboard's keys reach the
    // box itself (its line edit gets them by a direct call that no filter sees); keys
    // sent to the line edit go there, so both are watched.
    m_ui->cboAddress->installEventFilter(this);
    m_ui->cboAddress->lineEdit()->installEventFilter(this);

    connect(m_ui->Back, &QAction::triggered, this, [this, view] {
        startWorking();
        if (view->history()->canGoBack())
            view->back();
    });
    connect(m_ui->Forward, &QAction::triggered, this, [this, view] {
        startWorking();
        if (view->history()->canGoForward())
            view->forward();
    });
    connect(m_ui->Stop, &QAction::triggered, this, &BrowserWindow::stop);
    connect(m_ui->Refresh, &QAction::triggered, this, [this, view] {
        startWorking();
        if (!view->url().isEmpty())
            view->reload();
    });
    connect(m_ui->Home, &QAction::triggered, this, [this] {
        startWorking();
        navigate(m_pages.home);
    });
    connect(m_ui->Search, &QAction::triggered, this, [this] {
        startWorking();
        navigate(m_pages.search);
    });
}

BrowserWindow::~BrowserWindow() = default;

QSize BrowserWindow::sizeHint() const
{
    return {twips(6540), twips(5130)};
}

void BrowserWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
}

void BrowserWindow::load()
{
    m_ui->tbToolBar->update();
    layOut();
    const QRect label = m_ui->lblAddress->geometry();
    m_ui->cboAddress->move(twips(margin), label.bottom() + 1 + twips(addressGap));
    if (m_pages.startingAddress.isEmpty())
        return;
    m_ui->cboAddress->setEditText(m_pages.startingAddress);
    m_ui->cboAddress->addItem(m_pages.startingAddress);
    startWorking();
    navigate(m_pages.startingAddress);
}

void BrowserWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void BrowserWindow::layOut()
{
    // The toolbar and the address panel are docked at the top, as wide as the window.
    const int innerWidth = width();
    const int innerHeight = height();
    m_ui->tbToolBar->setGeometry(0, 0, innerWidth, twips(540));
    m_ui->picAddress->setGeometry(0, m_ui->tbToolBar->height(), innerWidth, twips(675));

    // Sizes that would be negative (a window made very small) are left as they were.
    const int fillWidth = innerWidth - twips(widthAllowance);
    if (fillWidth >= 0) {
        m_ui->cboAddress->resize(fillWidth, m_ui->cboAddress->height());
        m_ui->brwWebBrowser->resize(fillWidth, m_ui->brwWebBrowser->height());
    }
    const QRect panel = m_ui->picAddress->geometry();
    const int pageHeight = innerHeight - (panel.y() + panel.height()) - twips(heightAllowance);
    m_ui->brwWebBrowser->move(twips(margin), panel.y() + panel.height());
    if (pageHeight >= 0)
        m_ui->brwWebBrowser->resize(m_ui->brwWebBrowser->width(), pageHeight);
}

void BrowserWindow::navigate(const QString &address)
{
    const QUrl url = addressUrl(address);
    if (!url.isEmpty())
        m_ui->brwWebBrowser->setUrl(url);
}

void BrowserWindow::startWorking()
{
    m_timer->start();
}

QString BrowserWindow::locationName() const
{
    // The page's title; the view gives a local page without one its file name.
    return m_ui->brwWebBrowser->title();
}

void BrowserWindow::pageDownloaded()
{
    m_busy = false;
    setWindowTitle(locationName());
}

void BrowserWindow::pageReached(const QUrl &url)
{
    setWindowTitle(locationName());
    const QString location = url.toString();
    QComboBox *box = m_ui->cboAddress;
    m_listUpdate = true;
    const int found = box->findText(location, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        box->removeItem(found);
    box->insertItem(0, location);
    box->setCurrentIndex(0);
    m_listUpdate = false;
}

void BrowserWindow::addressPicked()
{
    if (m_listUpdate)
        return;
    startWorking();
    navigate(m_ui->cboAddress->currentText());
}

bool BrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool addressBox = watched == m_ui->cboAddress || watched == m_ui->cboAddress->lineEdit();
    if (addressBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addressPicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BrowserWindow::timerFired()
{
    if (m_busy) {
        setWindowTitle(tr("Working..."));
        return;
    }
    m_timer->stop();
    setWindowTitle(locationName());
}

void BrowserWindow::stop()
{
    m_timer->stop();
    m_ui->brwWebBrowser->stop();
    m_busy = false;
    setWindowTitle(locationName());
}
