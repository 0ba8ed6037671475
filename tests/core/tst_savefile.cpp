// Saving a file: a save that fails, at whatever step and for whatever reason, says why
// and leaves the old file byte for byte; a save that succeeds clears away what killed
// saves left behind.
#include "core/savefile.h"
#include "support/smallfilesystem.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(savefile::Fault)

namespace
{

const QString noSpace = u"No space left on device"_s;

// A file of the size of the saved rates, and one far past any buffer.
const QByteArray oldContents =
    QByteArray("{\"date\": \"2026-02-06\", \"rates\": {") + QByteArray(700, 'r') + QByteArray("}}\n");

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool writePlain(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.flush();
}

void touch(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

class SaveFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString path() const { return m_folder.filePath(u"data/rates.json"_s); }
    QStringList filesBeside() const { return QDir(m_folder.filePath(u"data"_s)).entryList(QDir::Files); }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QDir(m_folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder.filePath(u"data"_s)));
    }

    void writeReplacesTheFileAndMakesTheFolder()
    {
        const QString deeper = m_folder.filePath(u"new/folder/tape.jsonl"_s);
        QCOMPARE(savefile::write(deeper, "one\n"), QString());
        QCOMPARE(savefile::write(deeper, "two\n"), QString());
        QCOMPARE(contentsOf(deeper), QByteArray("two\n"));
        QCOMPARE(savefile::append(deeper, "three\n"), QString());
        QCOMPARE(contentsOf(deeper), QByteArray("two\nthree\n"));
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<savefile::Fault>("fault");
        QTest::addColumn<QByteArray>("contents");
        const QByteArray small = QByteArray(772, 's');
        const QByteArray large = QByteArray(100 * 1024, 'L');
        QTest::newRow("write fails, small") << savefile::Fault::Write << small;
        QTest::newRow("write fails, large") << savefile::Fault::Write << large;
        QTest::newRow("flush fails, small") << savefile::Fault::Flush << small;
        QTest::newRow("flush fails, large") << savefile::Fault::Flush << large;
        QTest::newRow("commit fails, small") << savefile::Fault::Commit << small;
        QTest::newRow("commit fails, large") << savefile::Fault::Commit << large;
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(savefile::Fault, fault);
        QFETCH(QByteArray, contents);
        QVERIFY(writePlain(path(), oldContents));
        {
            const savefile::FaultInjection fullDisk(fault);
            QCOMPARE(savefile::write(path(), contents), noSpace);
            QCOMPARE(contentsOf(path()), oldContents);
            QCOMPARE(filesBeside(), QStringList{u"rates.json"_s}); // no temporary file stays

            QCOMPARE(savefile::append(path(), contents), noSpace);
            QCOMPARE(contentsOf(path()), oldContents); // cut back, no partial line
        }
        // The seam lives with its instance; saves work again afterwards.
        QCOMPARE(savefile::write(path(), contents), QString());
        QCOMPARE(contentsOf(path()), contents);
    }

    // A real full disk, not a simulated one. A rates file fits in the buffer that
    // QSaveFile flushes only inside commit(), which then reported success for an empty
    // file; a large one fails at the write.
    void fullFileSystem_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("small, within one buffer") << QByteArray(772, 's');
        QTest::newRow("large, past the buffer") << QByteArray(40 * 1024, 'L');
    }

    void fullFileSystem()
    {
        QFETCH(QByteArray, contents);
        const SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString saved = disk.filePath(u"rates.json"_s);
        QVERIFY(writePlain(saved, oldContents));
        QVERIFY(disk.fill());

        QCOMPARE(savefile::write(saved, contents), noSpace);
        QCOMPARE(contentsOf(saved), oldContents);
        QCOMPARE(QDir(disk.filePath({})).entryList(QDir::Files), (QStringList{u"filler"_s, u"rates.json"_s}));

        // Part of a longer line fits in the file's last block and is stored; the rest
        // fails with the reason, never "Unknown error", and the part is taken back.
        QCOMPARE(savefile::append(saved, QByteArray(8 * 1024, 'a')), noSpace);
        QCOMPARE(contentsOf(saved), oldContents);
    }

    void staleTemporaryFilesGoAtTheNextSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        QTest::newRow("left by a killed save") << u"rates.json.aBcDeF"_s << 3600 << true;
        QTest::newRow("of a save running now") << u"rates.json.aBcDeF"_s << 0 << false;
        QTest::newRow("a user's copy, one case") << u"rates.json.backup"_s << 3600 << false;
        QTest::newRow("five letters") << u"rates.json.aBcDe"_s << 3600 << false;
        QTest::newRow("another file's") << u"tape.jsonl.aBcDeF"_s << 3600 << false;
        QTest::newRow("a damaged file set aside") << u"rates.json.damaged-20260206-120000"_s << 3600 << false;
    }

    void staleTemporaryFilesGoAtTheNextSave()
    {
        QFETCH(QString, name);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        const QString other = m_folder.filePath(u"data/"_s + name);
        touch(other, QDateTime::currentDateTime().addSecs(-ageSeconds));

        {
            const savefile::FaultInjection fullDisk(savefile::Fault::Commit);
            QVERIFY(!savefile::write(path(), "{}").isEmpty());
            QVERIFY(QFile::exists(other)); // only a save that succeeds clears up
        }
        QCOMPARE(savefile::write(path(), "{}"), QString());
        QCOMPARE(QFile::exists(other), !removed);
    }
};

QTEST_GUILESS_MAIN(SaveFileTest)
#include "tst_savefile.moc"
