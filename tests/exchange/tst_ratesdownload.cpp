// Downloading the rates from a server on this computer: a sound daily file and history,
// and every way a download fails, each with the one message the user reads.
#include "exchange/ratesdownload.h"
#include "loopbackserver.h"
#include "ratesfixtures.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class RatesDownloadTest : public QObject
{
    Q_OBJECT

private:
    // Serves every path that initTestCase registers. Each test adds to its log of requested paths,
    // so the tests compare counts taken before and after.
    LoopbackServer m_server;
    // Its request count shows whether a redirect from m_server was followed.
    LoopbackServer m_otherServer; // where a redirect leads
    QNetworkAccessManager m_network;

    // The helper fills exactly one member, depending on which signal ended the download.
    struct Outcome {
        std::optional<DownloadedRates> rates;
        QString message;
    };
    // Builds a fresh RatesDownload for each call, so no state carries over between rows, and runs
    // the event loop until one of its two signals arrives.
    Outcome download(const RatesSources &sources, const QDate &inUse)
    {
        RatesDownload download(&m_network);
        // The message of the slow row, "within 0.5 seconds", is derived from this timeout.
        download.setTimeout(500ms);
        Outcome outcome;
        bool done = false;
        connect(&download, &RatesDownload::succeeded, this, [&](const DownloadedRates &rates) {
            outcome.rates = rates;
            done = true;
        });
        connect(&download, &RatesDownload::failed, this, [&](const QString &message) {
            outcome.message = message;
            done = true;
        });
        download.start(sources, inUse);
        // QTRY_VERIFY_WITH_TIMEOUT spins the event loop for up to 5000 ms and, on failure,
        // executes a plain return. Wrapping it in an immediately called lambda keeps that return
        // out of this function, which must return an Outcome.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 5000); }();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        QVERIFY(m_otherServer.isListening());
        using Answer = LoopbackServer::Answer;
        // A well-formed XML start followed by a 300 kB comment: the body stays plausible XML yet
        // exceeds the 256 kB limit named in the failure messages.
        const QByteArray oversized = "<?xml version=\"1.0\"?>\n<!--" + QByteArray(300 * 1024, 'x') + "-->";
        // The daily and history fixtures, served as they are, for the sound-file test and for the
        // rows that need one file to succeed so that the other can fail.
        m_server.serve("/daily.xml", LoopbackServer::file(ratesfixtures::dailyFile()));
        m_server.serve("/hist.xml", LoopbackServer::file(ratesfixtures::historyFile()));
        // /slow.xml is the path that the timeout row and cancelledDownloadReportsNothing rely on.
        m_server.serve("/slow.xml", Answer{"200 OK", {}, {}, true, false});
        m_server.serve("/oversized.xml", LoopbackServer::file(oversized));
        // Carries the same oversized body as /oversized.xml under different Answer settings; its
        // row expects the same size message, reported for the history file.
        m_server.serve("/oversized-unannounced.xml", Answer{"200 OK", oversized, {}, false, true});
        m_server.serve("/malformed.xml", LoopbackServer::file(ratesfixtures::dailyFile().left(400)));
        m_server.serve("/empty.xml", LoopbackServer::file({}));
        // Dated 2026-12-10, one day before the in-use date that failuresSayWhatHappened passes, so
        // it must be refused as older.
        m_server.serve("/older.xml", LoopbackServer::file(ratesfixtures::dailyFile(QDate(2026, 12, 10))));
        m_server.serve("/error.xml", LoopbackServer::status("503 Service Unavailable"));
        m_otherServer.serve("/daily.xml", LoopbackServer::file(ratesfixtures::dailyFile()));
        m_server.serve("/redirect.xml", LoopbackServer::redirect(m_otherServer.url(u"/daily.xml"_s)));
    }

    void soundFilesAreRead()
    {
        // Both files are fetched in one download; the history arrives oldest first and is kept as
        // the exact bytes served.
        const Outcome both =
            download({m_server.url(u"/daily.xml"_s), m_server.url(u"/hist.xml"_s)}, QDate(2026, 12, 11));
        QVERIFY2(both.rates, qPrintable(both.message));
        QCOMPARE(both.rates->table.date, ratesfixtures::newestDay);
        QCOMPARE(both.rates->table.rate(u"JPY"_s), 181.25);
        // The table's origin records the daily file's address in string form.
        QCOMPARE(both.rates->table.origin, m_server.url(u"/daily.xml"_s).toString());
        QVERIFY(both.rates->history);
        QCOMPARE(both.rates->history->size(), 4);
        QCOMPARE(both.rates->history->first().date, QDate(2026, 12, 8)); // oldest first
        QCOMPARE(both.rates->historyFile, ratesfixtures::historyFile());

        // An empty history address leaves history unset, and an invalid in-use date lets any daily
        // date through.
        const Outcome dailyOnly = download({m_server.url(u"/daily.xml"_s), {}}, QDate());
        QVERIFY2(dailyOnly.rates, qPrintable(dailyOnly.message));
        QVERIFY(!dailyOnly.rates->history);
    }

    void failuresSayWhatHappened_data()
    {
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("message"); // {daily}, {history}, {other}: the servers' addresses
        QTest::addColumn<bool>("whole");      // false: the message begins so (the rest is the TLS library's)

        // An empty history column becomes an empty QUrl, so only the daily file is requested.
        QTest::newRow("not found") << u"/missing.xml"_s << QString()
                                   << u"{daily}: The server answered 404 Not Found."_s << true;
        QTest::newRow("server error in the history")
            << u"/daily.xml"_s << u"/error.xml"_s
            << u"{history}: The server answered 503 Service Unavailable."_s << true;
        QTest::newRow("slow answer past the timeout")
            << u"/slow.xml"_s << QString() << u"{daily}: No complete answer within 0.5 seconds."_s << true;
        QTest::newRow("oversized body, announced")
            << u"/oversized.xml"_s << QString()
            << u"{daily}: The file is larger than 256 kB; a daily rates file is about 2 kB."_s << true;
        // The history file is named in the message, and its hint states the history's usual size
        // rather than the daily file's.
        QTest::newRow("oversized body, not announced")
            << u"/daily.xml"_s << u"/oversized-unannounced.xml"_s
            << u"{history}: The file is larger than 256 kB; a 90-day history file is about 60 kB."_s << true;
        QTest::newRow("malformed file")
            << u"/malformed.xml"_s << QString()
            << u"{daily}: Line 10, column 21: Premature end of document."_s << true;
        QTest::newRow("malformed history")
            << u"/daily.xml"_s << u"/malformed.xml"_s
            << u"{history}: Line 10, column 21: Premature end of document."_s << true;
        QTest::newRow("empty file") << u"/empty.xml"_s << QString() << u"{daily}: The file is empty."_s
                                    << true;
        // The history is valid here; the date check on the daily file is what fails.
        QTest::newRow("older than the rates in use")
            << u"/older.xml"_s << u"/hist.xml"_s
            << u"{daily}: The rates there are of 2026-12-10, older than those in use (2026-12-11)."_s << true;
        QTest::newRow("redirect to plain http")
            << u"/redirect.xml"_s << QString()
            << u"{daily}: The server sent the download on to {other}/daily.xml; Exchange follows a redirect "
               u"only to an https:// address."_s
            << true;
        // The "https:" prefix makes the address lambda ask the plain-HTTP loopback server for TLS,
        // so the handshake fails. Only the start of the message is fixed, hence whole is false.
        QTest::newRow("TLS handshake with a server that speaks plain HTTP")
            << u"https:/daily.xml"_s << QString()
            << u"{daily}: The secure connection to 127.0.0.1 failed: SSL handshake failed"_s << false;
        QTest::newRow("plain http beyond this computer")
            << u"http://rates.example/daily.xml"_s << QString()
            << u"http://rates.example/daily.xml: Exchange downloads only from https:// addresses (plain "
               u"http:// only from this computer, such as 127.0.0.1)."_s
            << true;
    }

    void failuresSayWhatHappened()
    {
        QFETCH(QString, daily);
        QFETCH(QString, history);
        QFETCH(QString, message);
        QFETCH(bool, whole);
        // Turns a row's path into an address: empty becomes an empty QUrl, "https:/…" becomes the
        // loopback server with the scheme switched to https, "/…" becomes the loopback server over
        // http, and anything else is parsed as given.
        auto address = [this](const QString &path) {
            if (path.isEmpty())
                return QUrl();
            if (path.startsWith(u"https:"_s)) { // the loopback server, asked for TLS
                QUrl url = m_server.url(path.mid(6));
                url.setScheme(u"https"_s);
                return url;
            }
            return path.startsWith(u'/') ? m_server.url(path) : QUrl(path);
        };
        const RatesSources sources{address(daily), address(history)};
        // Counted before every row, so the final check confirms that no row, not only the redirect
        // row, reached the other server.
        const qsizetype otherRequests = m_otherServer.requested().size();

        const Outcome outcome = download(sources, QDate(2026, 12, 11));
        QVERIFY(!outcome.rates);
        QString expected = message;
        // QString::replace returns the string itself, so the three placeholders are filled in a
        // single chain.
        expected.replace(u"{daily}"_s, sources.daily.toDisplayString())
            .replace(u"{history}"_s, sources.history.toDisplayString())
            .replace(u"{other}"_s, m_otherServer.url({}).toDisplayString());
        if (whole)
            QCOMPARE(outcome.message, expected);
        else
            QVERIFY2(outcome.message.startsWith(expected), qPrintable(outcome.message));
        QCOMPARE(m_otherServer.requested().size(), otherRequests); // a refused redirect is not followed
    }

    // The server in the inner block is destroyed before the download starts, leaving an address at
    // which the test expects the connection to be refused.
    void refusedConnection()
    {
        QUrl closed;
        {
            LoopbackServer gone;
            closed = gone.url(u"/daily.xml"_s);
        }
        const Outcome outcome = download({closed, {}}, QDate());
        QCOMPARE(outcome.message,
                 closed.toDisplayString() + u": The server 127.0.0.1 refused the connection."_s);
    }

    void cancelledDownloadReportsNothing()
    {
        RatesDownload download(&m_network);
        QSignalSpy succeeded(&download, &RatesDownload::succeeded);
        QSignalSpy failed(&download, &RatesDownload::failed);
        const qsizetype before = m_server.requested().size();
        download.start({m_server.url(u"/slow.xml"_s), {}}, QDate());
        QVERIFY(download.isRunning());
        // Waits until the request has actually reached the server, so cancel() aborts a live reply
        // rather than one that has not been sent yet.
        QTRY_COMPARE(m_server.requested().size(), before + 1);
        download.cancel();
        QVERIFY(!download.isRunning());
        // The aborted reply may still emit on the next turns of the event loop; the spies must
        // stay at zero through this wait.
        QTest::qWait(100); // anything the aborted reply would still say comes now
        QCOMPARE(succeeded.size(), 0);
        QCOMPARE(failed.size(), 0);
    }
};

QTEST_GUILESS_MAIN(RatesDownloadTest)
#include "tst_ratesdownload.moc"
