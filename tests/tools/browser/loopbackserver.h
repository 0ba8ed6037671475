/*
 * Accepts connections on the local interface, reads each request up to its blank line, and answers
 * from a table of pages keyed by path. Unknown paths get an empty 404. Known paths get a small
 * HTML page that carries the page's title. Held paths are parked until release(). Every answer
 * closes the connection, and every requested path is logged for requestCount().
 */
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on the loopback interface for the browser tests: each path
// answers with a page whose title is given. A held path keeps its answer back until
// release(), so that a test can look at a window while its page is still loading.
class LoopbackServer : public QObject
{
public:
    LoopbackServer()
    {
        // One signal can stand for several connections, so all pending ones are taken. Parenting
        // each socket to the server means the server's deletion also deletes it. A disconnect
        // throws away any half-read request.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    m_buffers.remove(socket);
                    socket->deleteLater();
                });
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // A second call for the same path replaces the first, title and hold alike.
    void addPage(const QString &path, const QString &title, bool held = false)
    {
        m_pages.insert(path, {title, held});
    }

    int requestCount(const QString &path) const { return m_requests.count(path); }
    void forgetRequests() { m_requests.clear(); }

    // Sends the answers kept back so far.
    void release()
    {
        // QPointer turns null once a socket that disconnected while waiting has been deleted, so
        // that socket is skipped.
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_waiting)) {
            if (socket)
                answer(socket, m_pages.value(socket->property("path").toString()).title);
        }
        m_waiting.clear();
        // A hold works only once: after release() every path answers at once until addPage() holds
        // it again.
        for (Page &page : m_pages)
            page.held = false;
    }

private:
    struct Page {
        QString title;
        bool held = false;
    };

    void readRequest(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        // A request split across reads waits here for more data; only the request line is used.
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer.clear();
        // "GET /a HTTP/1.1" splits into three parts and gives "/a". A query stays part of the
        // path, so "/a?x" is not found.
        const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
        m_requests << path;
        const auto page = m_pages.constFind(path);
        if (page == m_pages.cend()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (page->held) {
            socket->setProperty("path", path);
            m_waiting << socket;
            return;
        }
        answer(socket, page->title);
    }

    static void answer(QTcpSocket *socket, const QString &title)
    {
        const QByteArray body = "<!DOCTYPE html><html><head><title>" + title.toUtf8() +
                                "</title></head><body><p>" + title.toUtf8() + "</p></body></html>";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: "
                      "no-store\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_waiting;
    QStringList m_requests;
};
