// One reply at a time: the daily file, then the history file. Every way a reply can
// end (an error, a redirect we refuse, too many bytes, the deadline, a file the reader
// refuses) goes through fail(), which detaches the reply before aborting it, so that
// exactly one of succeeded() and failed() is reported, once.
#include "exchange/ratesdownload.h"

#include <QCoreApplication>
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

// `history` picks the sentence that fits the expected file. The limit is shown in kB by integer
// division of maximumSize.
QString sizeProblem(bool history)
{
    return (history ? QCoreApplication::translate(
                          "Exchange", "The file is larger than %1 kB; a 90-day history file is about 60 kB.")
                    : QCoreApplication::translate(
                          "Exchange", "The file is larger than %1 kB; a daily rates file is about 2 kB."))
        .arg(ratesfile::maximumSize / 1024);
}

// The reason a finished reply failed, in plain words, or empty when it did not.
QString replyProblem(QNetworkReply *reply)
{
    // The HTTP status is checked before the network error, so a 404 reads as the server's answer,
    // for example "The server answered 404 Not Found." A reply without a status falls through to
    // the switch.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        //: %1 is the status code, %2 the server's reason phrase or nothing.
        return QCoreApplication::translate("RatesDownload", "The server answered %1%2.")
            .arg(QString::number(status.toInt()), reason.isEmpty() ? QString() : QLatin1Char(' ') + reason);
    }
    const QString host = reply->url().host();
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate(
                   "RatesDownload",
                   "The server %1 was not found: the computer is offline, or the address is wrong.")
            .arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("RatesDownload", "The server %1 refused the connection.")
            .arg(host);
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::InsecureRedirectError:
        return QCoreApplication::translate("RatesDownload", "The secure connection to %1 failed: %2")
            .arg(host, reply->errorString());
    // Every other error, including too many redirects, uses Qt's own error text.
    default:
        return reply->errorString();
    }
}

} // namespace

QString addressProblem(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QCoreApplication::translate("RatesDownload", "This is not a web address.");
    if (url.scheme() == u"https")
        return {};
    if (url.scheme() == u"http" && isThisComputer(url.host()))
        return {};
    return QCoreApplication::translate("RatesDownload",
                                       "Exchange downloads only from https:// addresses (plain http:// only "
                                       "from this computer, such as 127.0.0.1).");
}

RatesDownload::RatesDownload(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), m_network(network)
{
    // Single-shot and restarted for each file in get(), so the daily file and the history file
    // each get the full timeout.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // The milliseconds are shown as seconds: 15000 gives "15" and 2500 gives "2.5".
        fail(tr("No complete answer within %1 seconds.")
                 .arg(QString::number(double(m_timeout.count()) / 1000.0)));
    });
}

RatesDownload::~RatesDownload()
{
    cancel();
}

void RatesDownload::start(const RatesSources &sources, const QDate &inUse)
{
    // Dropping any running reply first means a restart never reports for the earlier download.
    cancel();
    m_sources = sources;
    m_inUse = inUse;
    // Clears the last result, so a history from an earlier run cannot come back when this run
    // fetches only the daily file.
    m_result = {};
    m_stage = Stage::Daily;
    get(m_sources.daily);
}

void RatesDownload::cancel()
{
    m_addressProblem.clear();
    m_deadline.stop();
    // m_reply is cleared and the reply disconnected before abort(), because abort() emits
    // finished. Without this, that signal would reach onFinished and report a second outcome.
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply.clear();
        reply->disconnect(this);
        reply->abort();
        // deleteLater and not delete, because cancel() can run inside one of this reply's own
        // signals, through onProgress or onRedirected calling fail().
        reply->deleteLater();
    }
}

QString RatesDownload::fileName() const
{
    return (m_stage == Stage::Daily ? m_sources.daily : m_sources.history).toDisplayString();
}

void RatesDownload::get(const QUrl &url)
{
    //: Fills %1 of "Downloading %1…".
    emit stageChanged(m_stage == Stage::Daily ? tr("the daily rates") : tr("the 90-day history"));
    // A refused address is kept in m_addressProblem, so isRunning() stays true until the queued
    // call reports it. cancel() clears it, and the queued lambda then finds it empty and does
    // nothing.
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
    // With this policy Qt follows a redirect only after redirectAllowed is emitted, which
    // onRedirected does for https targets only.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // After this many hops the reply ends with an error, which replyProblem reports in Qt's words.
    request.setMaximumRedirectsAllowed(maximumRedirects);
    // Always asks the server, so a cached copy of older rates is never used.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The transfer timeout ends a reply that receives nothing for this long. m_deadline, started
    // below, bounds the whole reply.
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
        fail(tr("The server sent the download on to %1; Exchange follows a redirect only to an https:// "
                "address.")
                 .arg(target.toDisplayString()));
        return;
    }
    // Emitting the reply's own signal tells Qt to follow this redirect.
    emit m_reply->redirectAllowed();
}

void RatesDownload::onProgress(qint64 received, qint64 total)
{
    // total comes from the announced length, so an oversized file can stop before its bytes
    // arrive. received also catches a server that announces no length or a wrong one. An unknown
    // total of -1 never trips the check.
    if (received > ratesfile::maximumSize || total > ratesfile::maximumSize) {
        fail(sizeProblem(m_stage == Stage::History));
        return;
    }
    emit progress(received, total);
}

void RatesDownload::onFinished()
{
    QNetworkReply *reply = m_reply.data();
    // replyProblem is empty only for a reply with NoError and no status, or a 2xx status.
    if (const QString problem = replyProblem(reply); !problem.isEmpty()) {
        fail(problem);
        return;
    }
    // Reads one byte past the limit, so a body of exactly maximumSize passes and anything larger
    // is caught.
    const QByteArray contents = reply->read(ratesfile::maximumSize + 1);
    if (contents.size() > ratesfile::maximumSize) {
        fail(sizeProblem(m_stage == Stage::History));
        return;
    }
    // The finished reply is released before parsing, so a fail() from the readers finds nothing to
    // abort, and get() for the history can set a new reply.
    m_deadline.stop();
    m_reply.clear();
    reply->deleteLater();
    if (contents.trimmed().isEmpty()) {
        fail(QCoreApplication::translate("Exchange", "The file is empty."));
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
    // An invalid inUse turns the check off. An equal date passes, so downloading the same day
    // again succeeds.
    if (m_inUse.isValid() && m_result.table.date < m_inUse) {
        fail(tr("The rates there are of %1, older than those in use (%2).")
                 .arg(m_result.table.date.toString(Qt::ISODate), m_inUse.toString(Qt::ISODate)));
        return;
    }
    // With no history address the run ends after the daily file, and `history` stays unset.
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
    // The raw bytes are kept next to the parsed days, so the file can be stored exactly as it was
    // downloaded.
    m_result.historyFile = contents;
    emit succeeded(m_result);
}

void RatesDownload::fail(const QString &message)
{
    // Taken before cancel(), which leaves the stage and the sources alone, so `where` names the
    // file that failed. cancel() also clears m_addressProblem, so isRunning() is false when failed
    // is emitted.
    const QString where = fileName();
    cancel();
    emit failed(where + QStringLiteral(": ") + message);
}
