// `Exchange --update-rates` as a timer or a user runs it: against a server on this
// computer, with its own data and settings folders; the output, the exit status and the
// saved files.
#include "exchange/ratestore.h"
#include "loopbackserver.h"
#include "ratesfixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test starts the built Exchange program as a child process, with m_home standing for its
// data and settings folders, and reads back what it printed, its exit status and the files it left
// behind.
class ExchangeUpdateCommandTest : public QObject
{
    Q_OBJECT

private:
    // "data" and "config" under this folder are handed to the program as XDG_DATA_HOME and
    // XDG_CONFIG_HOME. The three paths below are where the tests expect the program to write under
    // them.
    QTemporaryDir m_home;
    // One server serves the whole test case, so requested() keeps growing from test to test. Tests
    // that check requests first record its size and then compare only what came after.
    LoopbackServer m_server;

    QString ratesPath() const { return m_home.filePath(u"data/Quorvi/Exchange/rates.json"_s); }
    QString historyPath() const { return m_home.filePath(u"data/Quorvi/Exchange/history.xml"_s); }
    QString settingsPath() const { return m_home.filePath(u"config/Quorvi/Exchange.conf"_s); }
    // A missing file reads as empty bytes, so one comparison covers both "absent" and "unchanged".
    static QByteArray contentsOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // exitCode stays -1 when the program does not end normally, such as after a crash.
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // The server answers while the program runs, so the wait spins the event loop.
    Run run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        // Proxy variables from the tester's environment are removed, so the child connects
        // straight to the loopback server.
        for (const QString &proxy : {u"http_proxy"_s, u"https_proxy"_s, u"HTTP_PROXY"_s, u"HTTPS_PROXY"_s,
                                     u"all_proxy"_s, u"ALL_PROXY"_s})
            environment.remove(proxy);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUORVI_PROGRAM_DIR "/Exchange"), arguments);
        Run result;
        // QVERIFY and QTRY_COMPARE return from their function on failure. Inside this lambda, a
        // failure marks the test failed and run still returns a Run. QTRY_COMPARE also spins the
        // event loop, so m_server can answer while the program waits.
        [&] {
            QVERIFY(process.waitForStarted());
            QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 20000);
        }();
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

private slots:
    // /malformed.xml is the daily file cut to its first 400 bytes, so the XML ends mid-document.
    // Paths not registered here, such as /missing.xml, are expected by the rows below to get 404
    // Not Found.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_server.isListening());
        m_server.serve("/daily.xml", LoopbackServer::file(ratesfixtures::dailyFile()));
        m_server.serve("/hist.xml", LoopbackServer::file(ratesfixtures::historyFile()));
        m_server.serve("/malformed.xml", LoopbackServer::file(ratesfixtures::dailyFile().left(400)));
    }

    void init()
    {
        // removeRecursively deletes the folder itself too, hence the mkpath, so each test starts
        // with no saved rates, history or settings.
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.path()));
    }

    void updatesAndPrintsTheDate()
    {
        const Run result =
            run({u"--update-rates"_s, u"--rates-url"_s, m_server.url(u"/daily.xml"_s).toString(),
                 u"--history-url"_s, m_server.url(u"/hist.xml"_s).toString()});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.out, u"2026-12-11\n"_s);
        QCOMPARE(result.exitCode, 0);
        // The saved rates are read back through RateStore, and the downloaded history is expected
        // to be stored byte for byte.
        const RateStore::Loaded saved = RateStore(ratesPath()).load();
        QVERIFY(saved.table);
        QCOMPARE(saved.table->date, ratesfixtures::newestDay);
        QCOMPARE(saved.table->rate(u"JPY"_s), 181.25);
        QCOMPARE(contentsOf(historyPath()), ratesfixtures::historyFile());
    }

    // Without --history-url, only /daily.xml is asked for and no history file is written.
    void ratesUrlAloneUpdatesTheDailyRatesOnly()
    {
        const qsizetype asked = m_server.requested().size();
        const Run result =
            run({u"--update-rates"_s, u"--rates-url"_s, m_server.url(u"/daily.xml"_s).toString()});
        QCOMPARE(result.out, u"2026-12-11\n"_s);
        QCOMPARE(result.exitCode, 0);
        QVERIFY(QFile::exists(ratesPath()));
        QVERIFY(!QFile::exists(historyPath()));
        QCOMPARE(m_server.requested().mid(asked), QStringList{u"/daily.xml"_s});
    }

    void addressesComeFromTheSettings()
    {
        {
            QSettings settings(settingsPath(), QSettings::IniFormat);
            settings.setValue(u"Rates/DailyUrl"_s, m_server.url(u"/daily.xml"_s).toString());
            settings.setValue(u"Rates/HistoryUrl"_s, m_server.url(u"/hist.xml"_s).toString());
        }
        const qsizetype asked = m_server.requested().size();
        const Run result = run({u"--update-rates"_s});
        QCOMPARE(result.out, u"2026-12-11\n"_s);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(m_server.requested().mid(asked), (QStringList{u"/daily.xml"_s, u"/hist.xml"_s}));
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value(u"Rates/LastUpdate"_s).toString(),
                 QDate::currentDate().toString(Qt::ISODate));
    }

    // An empty "daily" stands for a server that is gone. An empty "history" leaves out
    // --history-url.
    void failureLeavesTheSavedFilesAsTheyWere_data()
    {
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("message"); // after "<address>: "
        QTest::newRow("missing file")
            << u"/missing.xml"_s << QString() << u"The server answered 404 Not Found."_s;
        QTest::newRow("malformed file")
            << u"/malformed.xml"_s << QString() << u"Line 10, column 21: Premature end of document."_s;
        QTest::newRow("history missing")
            << u"/daily.xml"_s << u"/missing.xml"_s << u"The server answered 404 Not Found."_s;
        QTest::newRow("server gone") << QString() << QString()
                                     << u"The server 127.0.0.1 refused the connection."_s;
    }

    // Rates and history are saved first, then must be byte-for-byte the same after the failed run.
    // In "history missing", /daily.xml downloads fine but /hist.xml gets 404, and the old rates
    // must still stay: nothing is saved unless every download succeeds.
    void failureLeavesTheSavedFilesAsTheyWere()
    {
        QFETCH(QString, daily);
        QFETCH(QString, history);
        QFETCH(QString, message);
        RateTable before;
        before.date = QDate(2026, 2, 20);
        before.rates = {{u"USD"_s, 1.1767}};
        QCOMPARE(RateStore(ratesPath()).save(before), QString());
        const QByteArray savedRates = contentsOf(ratesPath());
        QFile oldHistory(historyPath());
        QVERIFY(oldHistory.open(QIODevice::WriteOnly));
        oldHistory.write(ratesfixtures::dailyFile(QDate(2026, 2, 20)));
        oldHistory.close();
        const QByteArray savedHistory = contentsOf(historyPath());

        QUrl dailyUrl;
        {
            LoopbackServer gone;
            dailyUrl = gone.url(u"/daily.xml"_s);
        }
        if (!daily.isEmpty())
            dailyUrl = m_server.url(daily);
        QStringList arguments{u"--update-rates"_s, u"--rates-url"_s, dailyUrl.toString()};
        // The error names the address that failed: the history address when one is given, else the
        // daily one.
        QUrl failing = dailyUrl;
        if (!history.isEmpty()) {
            failing = m_server.url(history);
            arguments << u"--history-url"_s << failing.toString();
        }
        const Run result = run(arguments);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err, u"Exchange: the rates were not updated. "_s + failing.toDisplayString() +
                                 u": "_s + message + u'\n');
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(contentsOf(ratesPath()), savedRates);
        QCOMPARE(contentsOf(historyPath()), savedHistory);
    }

    // Exit status 2, unlike 1 for a failed update, is for misused arguments, and nothing is
    // written.
    void addressWithoutUpdateIsRefused()
    {
        const Run result = run({u"--rates-url"_s, m_server.url(u"/daily.xml"_s).toString()});
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.err, u"Exchange: --rates-url and --history-url go with --update-rates.\n"_s);
        QVERIFY(!QFile::exists(ratesPath()));
    }
};

QTEST_GUILESS_MAIN(ExchangeUpdateCommandTest)
#include "tst_exchangeupdatecommand.moc"
