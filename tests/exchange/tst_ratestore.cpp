// The user's rates on disk: they survive a restart, a damaged file is reported and set
// aside while the shipped rates take over, and a failed save says why.
#include "core/savefile.h"
#include "exchange/ratestore.h"
#include "exchange/shippedrates.h"
#include "support/smallfilesystem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering the enum as a metatype lets savefile::Fault serve as a QTest data column type in
// failedSaveKeepsTheSavedRates_data.
Q_DECLARE_METATYPE(savefile::Fault)

namespace
{

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a visible marker rather than an empty array, so a missing
    // file never compares equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A fixed table that the failed-save tests save first, so they can later check that a failed save
// of the shipped rates left these exact values on disk.
RateTable february20()
{
    RateTable table;
    table.date = QDate(2026, 2, 20);
    table.rates = {{u"USD"_s, 1.1767}, {u"JPY"_s, 182.63}, {u"GBP"_s, 0.8728}};
    table.origin = u"eurofxref.csv"_s;
    return table;
}

} // namespace

class RateStoreTest : public QObject
{
    Q_OBJECT

private:
    // Every path in the tests lives under this temporary folder, and init empties it before each
    // test function and each data row.
    QTemporaryDir m_folder;
    // The file sits two folders below the temporary root, so a first save has to create those
    // folders itself.
    QString path() const { return m_folder.filePath(u"Quorvi/Exchange/rates.json"_s); }

    // Writes raw bytes straight to the store's path, bypassing RateStore, so a test can plant any
    // content, damaged or not, before loading.
    void writeSaved(const QByteArray &contents) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        // removeRecursively also deletes the folder itself, which is why the next line makes it
        // again.
        QDir(m_folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder.path()));
    }

    void nothingSavedMeansTheShippedRates()
    {
        const RateStore store(path());
        // When no file exists, load reports neither a table nor a problem: absence is not damage.
        QVERIFY(!store.load().table);
        QVERIFY(store.load().problem.isEmpty());
        const StartingRates start = startingRates(store);
        // std::get throws if shippedRates holds anything but a RateTable, so the test also
        // requires the shipped rates to be a table.
        QCOMPARE(start.table, std::get<RateTable>(shippedRates()));
        QVERIFY(start.problem.isEmpty());
    }

    void ratesSurviveARestart()
    {
        RateTable table;
        table.date = QDate(2026, 2, 20);
        // 0.1 + 0.2 is 0.30000000000000004 as a double, not 0.3, so the exact comparison after
        // reloading passes only if the file keeps every digit; 19872.87 tests a large rate.
        table.rates = {{u"USD"_s, 1.1767}, {u"JPY"_s, 182.63}, {u"IDR"_s, 19872.87}, {u"GBP"_s, 0.1 + 0.2}};
        table.setByHand = {u"GBP"_s};
        table.origin = u"eurofxref.csv"_s;
        // save returns an empty string on success and a message otherwise.
        QCOMPARE(RateStore(path()).save(table), QString()); // creates the folders too

        // A new store, as at the next start, reads back exactly what was saved.
        const RateStore nextStart(path());
        const StartingRates start = startingRates(nextStart);
        QVERIFY2(start.problem.isEmpty(), qPrintable(start.problem));
        QCOMPARE(start.table, table);

        // Saving again replaces the file and leaves no temporary file beside it.
        table.rates[u"USD"_s] = 1.2;
        QCOMPARE(nextStart.save(table), QString());
        QCOMPARE(nextStart.load().table, std::optional<RateTable>(table));
        // Listing only files shows that the folder holds rates.json and nothing else, with no
        // temporary or set-aside file left over.
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList{u"rates.json"_s});
    }

    void damagedFileIsReportedAndSetAside_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");

        // Each row shares this valid date fragment, so each breaks exactly one rule and the
        // expected reason points to that rule alone.
        const QByteArray date = R"("date": "2026-02-06", )";
        // The cut-off text is 44 bytes long, so the parser reports the end of input; its message
        // and offset appear in the reason.
        QTest::newRow("cut short") << QByteArray(R"({"date": "2026-02-06", "rates": {"USD": 1.17)")
                                   << u"it is not a rates file (invalid termination by number at byte 44)."_s;
        QTest::newRow("no date") << QByteArray(R"({"rates": {"USD": 1.1794}})")
                                 << u"its date is missing or not a date."_s;
        QTest::newRow("no rates") << "{" + date + R"("rates": {}})" << u"it holds no rates."_s;
        QTest::newRow("unknown code")
            << "{" + date + R"("rates": {"XYZ": 2}})" << u"it names an unknown currency, \u201CXYZ\u201D."_s;
        QTest::newRow("the euro") << "{" + date + R"("rates": {"EUR": 1}})"
                                  << u"it names an unknown currency, \u201CEUR\u201D."_s;
        QTest::newRow("negative rate")
            << "{" + date + R"("rates": {"USD": -1.1794}})" << u"the rate of USD is not a positive number."_s;
        // A rate written as a JSON string is refused even though its text is a valid number.
        QTest::newRow("rate as text") << "{" + date + R"("rates": {"USD": "1.1794"}})"
                                      << u"the rate of USD is not a positive number."_s;
        QTest::newRow("hand-set code not in the table")
            << "{" + date + R"("rates": {"USD": 1.1794}, "setByHand": ["GBP"]})"
            << u"a rate set by hand is not in the table."_s;
        // 1e300 is a finite, positive double, yet it lies outside the allowed range, so range
        // checking is separate from the sign check.
        QTest::newRow("absurd rate") << "{" + date + R"("rates": {"USD": 1e300}})"
                                     << u"the rate of USD is not between 0.000001 and 1000000000."_s;
        // 4.9e-324 is the smallest positive double, so it passes a sign check but falls below
        // 0.000001.
        QTest::newRow("smallest number above 0")
            << "{" + date + R"("rates": {"USD": 4.9e-324}})"
            << u"the rate of USD is not between 0.000001 and 1000000000."_s;
        // 262145 bytes of spaces, one over the limit; whitespace would also fail to parse, so the
        // expected reason shows that size is reported before parsing.
        QTest::newRow("over 256 kB") << QByteArray(256 * 1024 + 1, ' ') << u"it is larger than 256 kB."_s;
    }

    void damagedFileIsReportedAndSetAside()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        writeSaved(contents);

        const StartingRates start = startingRates(RateStore(path()));
        QCOMPARE(start.table, std::get<RateTable>(shippedRates()));
        // The message shows the path in the platform's own separators, so the expected prefix is
        // built the same way.
        const QString prefix = u"The saved rates in "_s + QDir::toNativeSeparators(path()) +
                               u" could not be read: "_s + reason + u" It was kept as "_s;
        // Only the start and end are compared because the set-aside name between them varies from
        // run to run.
        QVERIFY2(start.problem.startsWith(prefix), qPrintable(start.problem));
        QVERIFY(start.problem.endsWith(u".\n\nThe rates shipped with the program are in use."_s));

        // Nothing is lost: the damaged file is kept under the name the message gives.
        QVERIFY(!QFile::exists(path()));
        const QStringList aside =
            QDir(QFileInfo(path()).absolutePath()).entryList({u"rates.json.damaged-*"_s}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(start.problem.contains(aside.first()));
        QFile kept(QFileInfo(path()).absoluteDir().filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The set-aside copy keeps the planted bytes unchanged, even the 256 kB of spaces.
        QCOMPARE(kept.readAll(), contents);
    }

    void twoDamagedFilesInOneSecondAreBothKept()
    {
        // Names of this second and the next are taken already, so that both files
        // below are set aside within a second that has a file.
        const QDateTime now = QDateTime::currentDateTime();
        for (const QDateTime &second : {now, now.addSecs(1)}) {
            writeSaved("taken");
            // The names follow the yyyyMMdd-hhmmss pattern, so both seconds the run can fall in
            // already have a set-aside file.
            QVERIFY(QFile::rename(path(), path() + u".damaged-"_s + second.toString(u"yyyyMMdd-hhmmss"_s)));
        }
        for (const QByteArray &damaged : {QByteArray("{ first"), QByteArray("{ second")}) {
            writeSaved(damaged);
            // load alone, not startingRates, is enough here: it is what sets the damaged file
            // aside.
            const RateStore::Loaded loaded = RateStore(path()).load();
            QVERIFY2(loaded.problem.contains(u"It was kept as "_s), qPrintable(loaded.problem));
            QVERIFY(!QFile::exists(path()));
        }
        const QDir folder = QFileInfo(path()).absoluteDir();
        QByteArrayList kept;
        for (const QString &name : folder.entryList({u"rates.json.damaged-*"_s}, QDir::Files))
            kept << contentsOf(folder.filePath(name));
        // Sorting is bytewise: "taken" comes before "{ first" because 't' is below '{', which
        // makes the order fixed.
        std::sort(kept.begin(), kept.end());
        // Four files mean neither placeholder was overwritten and both damaged files got names of
        // their own.
        QCOMPARE(kept, (QByteArrayList{"taken", "taken", "{ first", "{ second"}));
    }

    void failedSaveKeepsTheSavedRates_data()
    {
        // Each row makes one step of writing fail: the write, the flush or the commit.
        QTest::addColumn<savefile::Fault>("fault");
        QTest::newRow("write fails") << savefile::Fault::Write;
        QTest::newRow("flush fails") << savefile::Fault::Flush;
        QTest::newRow("commit fails") << savefile::Fault::Commit;
    }

    void failedSaveKeepsTheSavedRates()
    {
        QFETCH(savefile::Fault, fault);
        const RateStore store(path());
        QCOMPARE(store.save(february20()), QString());
        const QByteArray saved = contentsOf(path());

        // While fullDisk is alive, saving fails at the chosen step and reports the message
        // compared on the next line.
        const savefile::FaultInjection fullDisk(fault);
        QCOMPARE(store.save(std::get<RateTable>(shippedRates())), u"No space left on device"_s);
        // The earlier file is unchanged byte for byte, so a failed save never touches the saved
        // rates.
        QCOMPARE(contentsOf(path()), saved);
        QCOMPARE(store.load().table, std::optional<RateTable>(february20()));
    }

    // Saved rates of a few hundred bytes on a disk that is full: the save used to report
    // success and leave an empty file, and the next start set that aside as damaged.
    void fullDiskKeepsTheSavedRates()
    {
        const SmallFileSystem disk;
        // Without a small mounted file system, the test skips and reports why.
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        const RateStore store(disk.filePath(u"rates.json"_s));
        QCOMPARE(store.save(february20()), QString());
        const QByteArray saved = contentsOf(store.filePath());
        // Fills the small disk after the first save, so the second save really runs out of space.
        QVERIFY(disk.fill());

        QCOMPARE(store.save(std::get<RateTable>(shippedRates())), u"No space left on device"_s);
        QCOMPARE(contentsOf(store.filePath()), saved);
        const RateStore::Loaded nextStart = store.load();
        // An empty problem shows that the next load finds no damaged file to set aside.
        QVERIFY2(nextStart.problem.isEmpty(), qPrintable(nextStart.problem));
        QCOMPARE(nextStart.table, std::optional<RateTable>(february20()));
    }

    void failedSaveSaysWhy()
    {
        // A file where the folder should be: neither the folder nor the rates can be made.
        QFile blocker(m_folder.filePath(u"Quorvi"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RateTable table = std::get<RateTable>(shippedRates());
        const QString problem = RateStore(path()).save(table);
        QCOMPARE(problem, u"The folder "_s + QDir::toNativeSeparators(QFileInfo(path()).absolutePath()) +
                              u" could not be created."_s);
    }
};

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(RateStoreTest)
#include "tst_ratestore.moc"
