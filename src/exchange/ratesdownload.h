#pragma once

#include "exchange/ratesfile.h"

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Where the rates are downloaded from: the bank's published addresses unless the
// user's settings or the command line name others.
struct RatesSources {
    QUrl daily;
    QUrl history; // empty: the daily rates only

    static const QUrl bankDaily;
    static const QUrl bankHistory;
};

// What a whole, sound download brought.
struct DownloadedRates {
    RateTable table; // the day's rates; origin names the address
    std::optional<ratesfile::History> history;
    QByteArray historyFile; // the history file as downloaded, to be kept
};

// Why an address is not one Exchange downloads from, or empty when it is: an https://
// address, or a plain http:// one on this computer (a local mirror never crosses a
// network), nothing else.
QString addressProblem(const QUrl &url);

// Downloads the daily file and then, if asked, the history file, one after the other,
// and reads them with the rates file reader. It reports once: succeeded with both
// read, or failed with one sentence on what went wrong (nothing is kept of a partial
// download). Redirects are followed to https:// addresses only.
class RatesDownload : public QObject
{
    Q_OBJECT

public:
    RatesDownload(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~RatesDownload() override;

    // A file that sends nothing for this long, or takes longer in all, has failed.
    static constexpr std::chrono::milliseconds defaultTimeout{15000};
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // Starts; the daily rates must not be older than `inUse` (an invalid date: any).
    void start(const RatesSources &sources, const QDate &inUse);
    void cancel();
    bool isRunning() const { return !m_reply.isNull() || !m_addressProblem.isEmpty(); }

signals:
    // Which file is on its way ("the daily rates", "the 90-day history").
    void stageChanged(const QString &what);
    // Bytes of the current file; total is -1 while unknown.
    void progress(qint64 received, qint64 total);
    void succeeded(const DownloadedRates &rates);
    void failed(const QString &message);

private:
    enum class Stage { Daily, History };
    void get(const QUrl &url);
    void onRedirected(const QUrl &target);
    void onProgress(qint64 received, qint64 total);
    void onFinished();
    void readDaily(const QByteArray &contents);
    void readHistory(const QByteArray &contents);
    // Ends the download: stops the reply, then reports `message`.
    void fail(const QString &message);
    QString fileName() const;

    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    std::chrono::milliseconds m_timeout = defaultTimeout;
    Stage m_stage = Stage::Daily;
    RatesSources m_sources;
    QDate m_inUse;
    DownloadedRates m_result;
    QString m_addressProblem; // an address refused before any request, to be reported
};
