// The tape as data: its cap, its kept file, and its exports read back.
#include "core/savefile.h"
#include "extras/tape.h"
#include "extras/tapeexport.h"
#include "support/csvparsing.h"
#include "support/smallfilesystem.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(savefile::Fault)

namespace
{

// homeLoan(n) adds n seconds to this time, so record n shows as 12:00:0n in the display and export
// texts.
const QDateTime noon(QDate(2026, 2, 6), QTime(12, 0, 0));

// The single entry's text is the record's own number, which windowNumbers uses to tell the records
// apart. The last field, the failure text, stays empty.
TapeRecord homeLoan(int number)
{
    return {noon.addSecs(number),
            u"Amour"_s,
            u"Home Loan"_s,
            {{u"txtYear"_s, u"Number of Years"_s, QString::number(number)}},
            {{u"lblMonthlyPay"_s, u"Monthly Payment"_s, u"$733.76"_s}},
            QString()};
}

// Texts that test the quoting: commas, quotes, a line break, and formula starts.
TapeRecord awkward()
{
    // The last field is a failure text; the exports write it as a "Failure" row and a "Stopped:"
    // line.
    return {noon,
            u"frmEvalTest"_s,
            u"Equations"_s,
            {{u"Text1"_s, u"Enter Expression"_s, u"=1+2, said \"she\"\nthen @sum"_s}},
            {{u"Label3"_s, u"Answer"_s, u"-2.5"_s}, {u"Label4"_s, u"Total, all"_s, u"$1,234.50"_s}},
            u"-x is not a number."_s};
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields "(missing)", so it never matches expected contents that
    // happen to be empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Sets the kept tape up in a file with records numbered 1 to `count`.
void keep(const QString &path, int count)
{
    Tape session;
    session.setStoreFile(path);
    session.setKept(true);
    for (int number = 1; number <= count; ++number)
        session.append(homeLoan(number));
    QVERIFY(session.save());
}

// The list follows records() order. After the cap drops records, records().front() is the oldest
// kept record, so the list runs oldest to newest, the reverse of the model's rows.
QStringList windowNumbers(const Tape &tape)
{
    QStringList numbers;
    for (const TapeRecord &record : tape.records())
        numbers << record.entries.front().text;
    return numbers;
}

} // namespace

class TapeTest : public QObject
{
    Q_OBJECT

private slots:
    // m_dir lives as long as the test object, so every test shares one temporary directory.
    void init() { QVERIFY(m_dir.isValid()); }
    // Removing the store file after each test means the next test starts with no kept tape.
    void cleanup() { QFile::remove(storePath()); }

    void rowsRunNewestFirst();
    void capDropsTheOldestFirst();
    void longTextsAreCut();
    void keptTapeComesBackInTheNextSession();
    void keptTapeIsReadOnFirstUseNotBefore();
    void sessionTapeWritesNothing();
    void keepingSwitchedOffRemovesTheFile();
    void lineCutShortByACrashIsPassedOver();
    void damagedLinesAreCountedOnce();
    void unreadableFileIsKeptAside();
    void secondUnreadableFileIsKeptBesideTheFirst();
    void fileThatCannotBeWrittenIsReported();
    void failedWriteKeepsTheFileAndSaysWhy_data();
    void failedWriteKeepsTheFileAndSaysWhy();
    void fullDiskKeepsTheTape();
    void exportOnAFullDiskSaysWhy();
    void csvReadsBack();
    void csvDefusesFormulas_data();
    void csvDefusesFormulas();
    void plainTextExport();

private:
    // The "data" directory does not exist at first. Tests that write a raw file create it with
    // mkpath, while the kept-tape tests leave creating it to Tape.
    QString storePath() const { return m_dir.filePath(u"data/tape.jsonl"_s); }
    QTemporaryDir m_dir;
};

void TapeTest::rowsRunNewestFirst()
{
    Tape tape;
    QSignalSpy inserted(&tape, &QAbstractItemModel::rowsInserted);
    tape.append(homeLoan(1));
    tape.append(homeLoan(2));
    QCOMPARE(tape.rowCount(), 2);
    QCOMPARE(tape.recordAt(0), homeLoan(2));
    // The display text puts the time and window title on the first line. Each entry follows
    // indented as "caption: text", and each answer follows with "= " before its caption.
    QCOMPARE(tape.data(tape.index(0), Qt::DisplayRole).toString(),
             u"2026-02-06 12:00:02  Home Loan\n  Number of Years: 2\n  = Monthly Payment: $733.76"_s);
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted.last().at(1).toInt(), 0); // at the top
}

void TapeTest::capDropsTheOldestFirst()
{
    Tape tape;
    // Five appends past the cap drop records 1 to 5, so record 6 becomes the oldest.
    for (int number = 1; number <= Tape::maxRecords + 5; ++number)
        tape.append(homeLoan(number));
    QCOMPARE(tape.rowCount(), Tape::maxRecords);
    QCOMPARE(tape.records().front(), homeLoan(6));
    QCOMPARE(tape.recordAt(0), homeLoan(Tape::maxRecords + 5));

    QSignalSpy removed(&tape, &QAbstractItemModel::rowsRemoved);
    // homeLoan(0) has the earliest time but still goes to the top, so the order follows the order
    // of appends and not the timestamps.
    tape.append(homeLoan(0));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.front().at(1).toInt(), Tape::maxRecords - 1); // the last row, the oldest
    QCOMPARE(tape.records().front(), homeLoan(7));
}

void TapeTest::longTextsAreCut()
{
    Tape tape;
    TapeRecord record = homeLoan(1);
    // A million characters are cut to maxFieldText characters, and that count includes the
    // trailing ellipsis.
    record.entries.front().text = QString(1000000, u'7');
    tape.append(record);
    const QString kept = tape.records().front().entries.front().text;
    QCOMPARE(kept.size(), Tape::maxFieldText);
    QCOMPARE(kept.back(), QChar(0x2026));
}

void TapeTest::keptTapeComesBackInTheNextSession()
{
    {
        Tape session;
        session.setStoreFile(storePath());
        session.setKept(true);
        session.append(homeLoan(1));
        session.append(awkward());
        QVERIFY(QFile::exists(storePath())); // written as it happens
    }
    {
        Tape next;
        next.setStoreFile(storePath());
        next.setKept(true);
        next.append(homeLoan(3)); // after the kept ones
        // records() lists the kept records first, in their kept order, and then the new one.
        QCOMPARE(next.records(), (QList<TapeRecord>{homeLoan(1), awkward(), homeLoan(3)}));
    } // the last change is written when the tape goes
    Tape third;
    third.setStoreFile(storePath());
    third.setKept(true);
    // loadKept reads the file without an append.
    third.loadKept();
    QCOMPARE(third.rowCount(), 3);
}

void TapeTest::keptTapeIsReadOnFirstUseNotBefore()
{
    {
        Tape session;
        session.setStoreFile(storePath());
        session.setKept(true);
        for (int number = 1; number <= Tape::maxRecords; ++number)
            session.append(homeLoan(number));
        QVERIFY(session.save());
    }
    Tape next;
    next.setStoreFile(storePath());
    next.setKept(true);
    // Setting the store file and switching keeping on do not read the file. The first append reads
    // all maxRecords kept records, then adds one, so the oldest, record 1, is dropped.
    QCOMPARE(next.rowCount(), 0);
    next.append(homeLoan(0));
    // the kept ten thousand, then the new one, the oldest dropped
    QCOMPARE(next.rowCount(), Tape::maxRecords);
    QCOMPARE(windowNumbers(next).front(), u"2"_s);
    QCOMPARE(windowNumbers(next).back(), u"0"_s);
}

void TapeTest::sessionTapeWritesNothing()
{
    {
        Tape session;
        session.setStoreFile(storePath());
        session.append(homeLoan(1));
        // When keeping is not switched on, save reports success yet creates no file.
        QVERIFY(session.save());
    }
    QVERIFY(!QFile::exists(storePath()));
}

void TapeTest::keepingSwitchedOffRemovesTheFile()
{
    Tape tape;
    tape.setStoreFile(storePath());
    tape.setKept(true);
    tape.append(homeLoan(1));
    QVERIFY(tape.save());
    QVERIFY(QFile::exists(storePath()));
    tape.setKept(false);
    // Switching keeping off deletes the file at once.
    QVERIFY(!QFile::exists(storePath()));
    QCOMPARE(tape.rowCount(), 1); // the session keeps its records
}

void TapeTest::lineCutShortByACrashIsPassedOver()
{
    {
        Tape session;
        session.setStoreFile(storePath());
        session.setKept(true);
        session.append(homeLoan(1));
        session.append(homeLoan(2));
    }
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.resize(file.size() - 20); // the last record torn, its line end gone
    file.close();

    {
        Tape next;
        next.setStoreFile(storePath());
        next.setKept(true);
        // The notice is both logged as a warning and held as lastError. ignoreMessage has to come
        // before the append that triggers the read.
        const QString notice = u"1 record of the kept tape could not be read and was left out."_s;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(notice)); // said on standard error too
        next.append(homeLoan(3));
        // The torn record 2 is skipped. The file left by next holds only records 1 and 3, so the
        // third load reads both and reports nothing.
        QCOMPARE(windowNumbers(next), (QStringList{u"1"_s, u"3"_s}));
        QCOMPARE(next.lastError(), notice);
    }
    Tape third;
    third.setStoreFile(storePath());
    third.setKept(true);
    third.loadKept();
    QCOMPARE(windowNumbers(third), (QStringList{u"1"_s, u"3"_s}));
    QCOMPARE(third.lastError(), QString()); // said once, not at every start
}

void TapeTest::damagedLinesAreCountedOnce()
{
    keep(storePath(), 4);
    QByteArrayList lines = contentsOf(storePath()).split('\n');
    QCOMPARE(lines.size(), 6);        // the format line, four records, the empty end
    lines[2] = "{\"time\": garbage}"; // the second record damaged
    lines[4] = lines[4].left(30);     // the last one cut short, its line end gone
    // This drops the empty piece after the final newline, so the join leaves the cut record
    // without a line end.
    lines.removeLast();
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
    file.close();

    Tape next;
    next.setStoreFile(storePath());
    next.setKept(true);
    // The garbage line and the cut line are counted together in one notice with plural wording.
    const QString notice = u"2 records of the kept tape could not be read and were left out."_s;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(notice));
    next.loadKept();
    QCOMPARE(windowNumbers(next), (QStringList{u"1"_s, u"3"_s}));
    QCOMPARE(next.lastError(), notice);
}

void TapeTest::unreadableFileIsKeptAside()
{
    QVERIFY(QDir().mkpath(m_dir.filePath(u"data"_s)));
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();

    Tape tape;
    tape.setStoreFile(storePath());
    tape.setKept(true);
    // A first line that is not JSON makes the whole file unreadable. The file is moved aside
    // unchanged under the ".unreadable" suffix, and the tape still starts, holding only the new
    // record.
    tape.append(homeLoan(1));
    QCOMPARE(tape.rowCount(), 1);
    QVERIFY(tape.lastError().startsWith(u"The kept tape could not be read"_s));
    QFile aside(storePath() + u".unreadable"_s);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("{ not json"));
    QFile::remove(aside.fileName());
}

void TapeTest::secondUnreadableFileIsKeptBesideTheFirst()
{
    QVERIFY(QDir().mkpath(m_dir.filePath(u"data"_s)));
    // Each pass writes a fresh unreadable file and loads it, so the second one goes beside the
    // first under ".unreadable-2" and does not replace it.
    for (const QByteArray &contents : {QByteArray("{ first"), QByteArray("{ second")}) {
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        Tape tape;
        tape.setStoreFile(storePath());
        tape.setKept(true);
        tape.loadKept();
    }
    QCOMPARE(contentsOf(storePath() + u".unreadable"_s), QByteArray("{ first"));
    QCOMPARE(contentsOf(storePath() + u".unreadable-2"_s), QByteArray("{ second"));
    QFile::remove(storePath() + u".unreadable"_s);
    QFile::remove(storePath() + u".unreadable-2"_s);
}

void TapeTest::fileThatCannotBeWrittenIsReported()
{
    Tape tape;
    // Nothing can be created under /dev/null, which is a device and not a directory, so every
    // write of this tape fails.
    tape.setStoreFile(u"/dev/null/nowhere/tape.jsonl"_s);
    tape.setKept(true);
    QSignalSpy errors(&tape, &Tape::lastErrorChanged);
    tape.append(homeLoan(1));
    QVERIFY(!tape.save());
    QVERIFY(tape.lastError().startsWith(u"The tape could not be kept: "_s));
    // The append and the failed save give the same message, and the spy counts a single
    // lastErrorChanged.
    QCOMPARE(errors.size(), 1);
}

void TapeTest::failedWriteKeepsTheFileAndSaysWhy_data()
{
    // Each fault makes the save machinery fail at one stage: writing, flushing or committing the
    // file.
    QTest::addColumn<savefile::Fault>("fault");
    QTest::newRow("write fails") << savefile::Fault::Write;
    QTest::newRow("flush fails") << savefile::Fault::Flush;
    QTest::newRow("commit fails") << savefile::Fault::Commit;
}

void TapeTest::failedWriteKeepsTheFileAndSaysWhy()
{
    QFETCH(savefile::Fault, fault);
    // The kept file is written before any fault is injected, so it gives the contents that must
    // survive.
    keep(storePath(), 35);
    const QByteArray kept = contentsOf(storePath());
    const QString error = u"The tape could not be kept: No space left on device"_s;

    Tape tape;
    tape.setStoreFile(storePath());
    tape.setKept(true);
    // Every injected fault is expected to surface as the no-space message. The fault holds while
    // fullDisk is in scope.
    const savefile::FaultInjection fullDisk(fault);
    // Three failures follow, yet only one warning is expected.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(error)); // on standard error, once
    tape.append(homeLoan(36));                             // an append
    QCOMPARE(tape.lastError(), error);
    // The failed append leaves the kept file exactly as it was.
    QCOMPARE(contentsOf(storePath()), kept);
    QVERIFY(!tape.save()); // a whole new file
    QCOMPARE(tape.lastError(), error);
    QCOMPARE(contentsOf(storePath()), kept);
    tape.append(homeLoan(37)); // the error stays while writing fails
    QCOMPARE(tape.lastError(), error);
    QCOMPARE(contentsOf(storePath()), kept);
}

// A tape file under 16 kB on a disk that is full: a new file of it used to be reported
// as written while a fragment was left, which the next start set aside.
void TapeTest::fullDiskKeepsTheTape()
{
    const SmallFileSystem disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    const QString path = disk.filePath(u"tape.jsonl"_s);
    keep(path, 35);
    const QByteArray kept = contentsOf(path);
    QVERIFY(disk.fill());
    {
        Tape tape;
        tape.setStoreFile(path);
        tape.setKept(true);
        QTest::ignoreMessage(QtWarningMsg, "The tape could not be kept: No space left on device");
        QVERIFY(!tape.save()); // writes the file anew
        QCOMPARE(tape.lastError(), u"The tape could not be kept: No space left on device"_s);
        QCOMPARE(contentsOf(path), kept);
    }
    // A new session reads all 35 records with no error, so the failed rewrite left the earlier
    // file whole.
    Tape next;
    next.setStoreFile(path);
    next.setKept(true);
    next.loadKept();
    QCOMPARE(next.lastError(), QString());
    QCOMPARE(next.rowCount(), 35);
}

void TapeTest::exportOnAFullDiskSaysWhy()
{
    const QString path = m_dir.filePath(u"tape.csv"_s);
    // writeFile returns an empty string on success and the error text on failure.
    QCOMPARE(tapeexport::writeFile(path, u"old"_s), QString());
    const savefile::FaultInjection fullDisk(savefile::Fault::Flush);
    QCOMPARE(tapeexport::writeFile(path, tapeexport::csv({homeLoan(1)})), u"No space left on device"_s);
    // The failed export leaves the earlier file's contents in place.
    QCOMPARE(contentsOf(path), QByteArray("old"));
}

void TapeTest::csvReadsBack()
{
    const QString text = tapeexport::csv({homeLoan(1), awkward()});
    // Each line ends in CR LF. After the header, each entry, answer and failure gets its own row,
    // numbered by its record's place in the list passed in.
    QVERIFY(text.endsWith(u"\r\n"_s));
    const std::optional<QList<QStringList>> rows = parseCsv(text);
    QVERIFY(rows);
    const QList<QStringList> expected = {
        {u"Record"_s, u"Time"_s, u"Window"_s, u"Kind"_s, u"Caption"_s, u"Text"_s},
        {u"1"_s, u"2026-02-06 12:00:01"_s, u"Home Loan"_s, u"Entry"_s, u"Number of Years"_s, u"1"_s},
        {u"1"_s, u"2026-02-06 12:00:01"_s, u"Home Loan"_s, u"Answer"_s, u"Monthly Payment"_s, u"$733.76"_s},
        {u"2"_s, u"2026-02-06 12:00:00"_s, u"Equations"_s, u"Entry"_s, u"Enter Expression"_s,
         u"'=1+2, said \"she\"\nthen @sum"_s},
        {u"2"_s, u"2026-02-06 12:00:00"_s, u"Equations"_s, u"Answer"_s, u"Answer"_s, u"-2.5"_s},
        {u"2"_s, u"2026-02-06 12:00:00"_s, u"Equations"_s, u"Answer"_s, u"Total, all"_s, u"$1,234.50"_s},
        {u"2"_s, u"2026-02-06 12:00:00"_s, u"Equations"_s, u"Failure"_s, QString(),
         u"'-x is not a number."_s},
    };
    QCOMPARE(*rows, expected);
}

void TapeTest::csvDefusesFormulas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // A text that begins with "=", "+" or "@" gains an apostrophe. A field with a comma or quote
    // is wrapped in double quotes, and its inner quotes are doubled.
    QTest::newRow("formula") << u"=HYPERLINK(\"x\")"_s << u"\"'=HYPERLINK(\"\"x\"\")\""_s;
    QTest::newRow("plus command") << u"+cmd|' /C calc'!A0"_s << u"'+cmd|' /C calc'!A0"_s;
    QTest::newRow("at sign") << u"@SUM(1)"_s << u"'@SUM(1)"_s;
    // Negative numbers keep their minus sign without an apostrophe, in grouped, exponent and
    // German currency forms alike; only the comma brings the quoting.
    QTest::newRow("negative number stays") << u"-1,234.50"_s << u"\"-1,234.50\""_s;
    QTest::newRow("negative exponent form stays") << u"-1.5E-05"_s << u"-1.5E-05"_s;
    QTest::newRow("negative German currency stays") << u"-5,25\u00a0€"_s << u"\"-5,25\u00a0€\""_s;
    QTest::newRow("plain text") << u"prime"_s << u"prime"_s;
}

void TapeTest::csvDefusesFormulas()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    TapeRecord record = homeLoan(1);
    record.answers = {{u"Label1"_s, u"A"_s, text}};
    const QStringList lines = tapeexport::csv({record}).split(u"\r\n"_s);
    QCOMPARE(lines.at(2), u"1,2026-02-06 12:00:01,Home Loan,Answer,A,"_s + written);
}

void TapeTest::plainTextExport()
{
    QCOMPARE(tapeexport::plainText({homeLoan(1), awkward()}),
             u"2026-02-06 12:00:01  Home Loan\n"
             "  Number of Years: 1\n"
             "  = Monthly Payment: $733.76\n"
             "\n"
             "2026-02-06 12:00:00  Equations\n"
             "  Enter Expression: =1+2, said \"she\"\nthen @sum\n"
             "  = Answer: -2.5\n"
             "  = Total, all: $1,234.50\n"
             "  Stopped: -x is not a number.\n"_s);
    // An empty list exports as an empty string.
    QCOMPARE(tapeexport::plainText({}), QString());
}

QTEST_GUILESS_MAIN(TapeTest)
#include "tst_tape.moc"
