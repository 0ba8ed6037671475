#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on 127.0.0.1 (a free port) for the download tests: each path gets
// a fixed answer, and every path asked for is noted. Nothing here reaches beyond this
// computer.
class LoopbackServer
{
public:
    struct Answer {
        QByteArray status = "200 OK";
        QByteArray body;
        QByteArray extraHeaders;    // "Location: ...\r\n"
        bool announceLength = true; // false: no Content-Length, the end of the body is the close
        bool answers = true;        // false: the request is read and never answered
    };

    LoopbackServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    bool isListening() const { return m_server.isListening(); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    void serve(const QByteArray &path, Answer answer) { m_answers.insert(path, std::move(answer)); }
    // Paths asked for, in order.
    const QStringList &requested() const { return m_requested; }

    static Answer file(const QByteArray &body) { return {"200 OK", body, {}, true, true}; }
    static Answer status(const QByteArray &status)
    {
        return {status, "<html>" + status + "</html>", {}, true, true};
    }
    static Answer redirect(const QUrl &to)
    {
        return {"302 Found", {}, "Location: " + to.toEncoded() + "\r\n", true, true};
    }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        // A TLS handshake where plain HTTP is spoken: answer in plain HTTP, as a
        // misconfigured server would, and let the client's handshake fail.
        if (request.startsWith('\x16')) {
            socket->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        m_requested.append(QString::fromLatin1(path));
        const Answer answer = m_answers.value(path, status("404 Not Found"));
        if (!answer.answers)
            return;
        QByteArray head = "HTTP/1.1 " + answer.status +
                          "\r\nContent-Type: text/xml\r\nConnection: close\r\n" + answer.extraHeaders;
        if (answer.announceLength)
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        socket->write(head + "\r\n" + answer.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QStringList m_requested;
};
