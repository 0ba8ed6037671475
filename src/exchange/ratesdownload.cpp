// One reply at a time: the daily file, then the history file. Every way a reply can
// end (an error, a redirect we refuse, too many bytes, the deadline, a file the reader
// refuses) goes through fail(), which detaches the reply before aborting it, so that
// exactly one of succeeded() and failed() is reported, once.
#include "exchange/ratesdownload.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

const QUrl RatesSources::bankDaily{
    QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml")};
const QUrl RatesSources::bankHistory{
    QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist-90d.xml")};

namespace
{

// A chain of mirrors is short; more hops than this are a loop.
constexpr int maximumRedirects = 5;

bool isThisComputer(const QString &host)
{
    return host.compare(u"localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QString sizeProblem(bool history)
{
    return QStringLiteral("The file is larger than %1 kB; ").arg(ratesfile::maximumSize / 1024) +
           (history ? QStringLiteral("a 90-day history file is about 60 kB.")
                    : QStringLiteral("a daily rates file is about 2 kB."));
}

// The reason a finished reply failed, in plain words, or empty when it did not.
QString replyProblem(QNetworkReply *reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QStringLiteral("The server answered %1").arg(status.toInt()) +
               (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason) + QLatin1Char('.');
    }
    const QString host = reply->url().host();
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("The server ") + host +
               QStringLiteral(" was not found: the computer is offline, or the address is wrong.");
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("The server ") + host + QStringLiteral(" refused the connection.");
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("The secure connection to ") + host + QStringLiteral(" failed: ") +
               reply->errorString();
    default:
        return reply->errorString();
    }
}

} // namespace

QString addressProblem(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("This is not a web address.");
    if (url.scheme() == u"https")
        return {};
    if (url.scheme() == u"http" && isThisComputer(url.host()))
        return {};
    return QStringLiteral("Exchange downloads only from https:// addresses (plain http:// only from "
                          "this computer, such as 127.0.0.1).");
}

RatesDownload::RatesDownload(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), m_network(network)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("No complete answer within %1 seconds.")
                 .arg(QString::number(double(m_timeout.count()) / 1000.0)));
    });
}

RatesDownload::~RatesDownload()
{
    cancel();
}

void RatesDownload::start(const RatesSources &sources, const QDate &inUse)
{
    cancel();
    m_sources = sources;
    m_inUse = inUse;
    m_result = {};
    m_stage = Stage::Daily;
    get(m_sources.daily);
}

void RatesDownload::cancel()
{
    m_addressProblem.clear();
    m_deadline.stop();
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QString RatesDownload::fileName() const
{
    return (m_stage == Stage::Daily ? m_sources.daily : m_sources.history).toDisplayString();
}

void RatesDownload::get(const QUrl &url)
{
    emit stageChanged(m_stage == Stage::Daily ? QStringLiteral("the daily rates")
                                              : QStringLiteral("the 90-day history"));
    m_addressProblem = addressProblem(url);
    if (!m_addressProblem.isEmpty()) {
        // Reported from the event loop, as every other outcome is, unless cancelled first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_addressProblem.isEmpty())
                    fail(std::exchange(m_addressProblem, {}));
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(int(m_timeout.count()));
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, &RatesDownload::onRedirected);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &RatesDownload::onProgress);
    connect(m_reply, &QNetworkReply::finished, this, &RatesDownload::onFinished);
    m_deadline.start(m_timeout);
}

void RatesDownload::onRedirected(const QUrl &target)
{
    if (target.scheme() != u"https") {
        fail(QStringLiteral("The server sent the download on to ") + target.toDisplayString() +
             QStringLiteral("; Exchange follows a redirect only to an https:// address."));
        return;
    }
    emit m_reply->redirectAllowed();
}

void RatesDownload::onProgress(qint64 received, qint64 total)
{
    if (received > ratesfile::maximumSize || total > ratesfile::maximumSize) {
        fail(sizeProblem(m_stage == Stage::History));
        return;
    }
    emit progress(received, total);
}

void RatesDownload::onFinished()
{
    QNetworkReply *reply = m_reply.data();
    if (const QString problem = replyProblem(reply); !problem.isEmpty()) {
        fail(problem);
        return;
    }
    const QByteArray contents = reply->read(ratesfile::maximumSize + 1);
    if (contents.size() > ratesfile::maximumSize) {
        fail(sizeProblem(m_stage == Stage::History));
        return;
    }
    m_deadline.stop();
    m_reply.clear();
    reply->deleteLater();
    if (contents.trimmed().isEmpty()) {
        fail(QStringLiteral("The file is empty."));
        return;
    }
    if (m_stage == Stage::Daily)
        readDaily(contents);
    else
        readHistory(contents);
}

void RatesDownload::readDaily(const QByteArray &contents)
{
    ratesfile::Reading reading = ratesfile::readRates(contents);
    if (const auto *problem = std::get_if<ratesfile::Problem>(&reading)) {
        fail(problem->message);
        return;
    }
    m_result.table = std::get<RateTable>(std::move(reading));
    m_result.table.origin = m_sources.daily.toDisplayString();
    if (m_inUse.isValid() && m_result.table.date < m_inUse) {
        fail(QStringLiteral("The rates there are of ") + m_result.table.date.toString(Qt::ISODate) +
             QStringLiteral(", older than those in use (") + m_inUse.toString(Qt::ISODate) +
             QStringLiteral(")."));
        return;
    }
    if (m_sources.history.isEmpty()) {
        emit succeeded(m_result);
        return;
    }
    m_stage = Stage::History;
    get(m_sources.history);
}

void RatesDownload::readHistory(const QByteArray &contents)
{
    ratesfile::HistoryReading reading = ratesfile::readHistory(contents);
    if (const auto *problem = std::get_if<ratesfile::Problem>(&reading)) {
        fail(problem->message);
        return;
    }
    m_result.history = std::get<ratesfile::History>(std::move(reading));
    m_result.historyFile = contents;
    emit succeeded(m_result);
}

void RatesDownload::fail(const QString &message)
{
    const QString where = fileName();
    cancel();
    emit failed(where + QStringLiteral(": ") + message);
}
