// The frame's "Currency" entry starts the Exchange program built beside it: no
// "not found" message, and a running Exchange (found by a token in its environment,
// which it inherits from the frame, and by its program file). Linux only: it looks in
// /proc, and ends the started program by its process id.
#include "core/numbers/regionalsettings.h"
#include "shell/mainframe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <csignal>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// The process whose environment holds `entry` ("NAME=value"), if any.
std::optional<qint64> processWithEnvironment(const QByteArray &entry)
{
    const QStringList ids = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &id : ids) {
        bool isNumber = false;
        const qint64 pid = id.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile environment(u"/proc/"_s + id + u"/environ"_s);
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(entry))
            return pid;
    }
    return std::nullopt;
}

// Whether the process is alive: it exists and is no zombie waiting to be reaped.
bool isRunning(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(") ") + 2; // after the program's name
    return state >= 2 && state < line.size() && line.at(state) != 'Z' && line.at(state) != 'X';
}

} // namespace

class ExchangeLaunchTest : public QObject
{
    Q_OBJECT

private slots:
    void currencyEntryStartsTheBuiltProgram()
    {
        const QString programDir = QStringLiteral(QUORVI_PROGRAM_DIR);
        QVERIFY2(QFileInfo(programDir + u"/Exchange"_s).isExecutable(), "build the Exchange target first");

        // The started program inherits these: a private data location and a token to find it by.
        QTemporaryDir data;
        QVERIFY(data.isValid());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        const QByteArray token = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        qputenv("QUORVI_LAUNCH_TEST", token);

        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        MainFrame frame(FrameSetup{
            RegionalSettings::fromLocale(locale), locale, {}, programDir, ClickSound::Output::None});
        frame.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.findChild<QAction *>(u"mnuCurrent"_s)->trigger();
        QVERIFY(!frame.findChild<QMessageBox *>(u"currencyMessage"_s));

        std::optional<qint64> pid;
        QTRY_VERIFY_WITH_TIMEOUT((pid = processWithEnvironment("QUORVI_LAUNCH_TEST=" + token)).has_value(),
                                 20000);
        QCOMPARE(QFileInfo(u"/proc/%1/exe"_s.arg(*pid)).canonicalFilePath(),
                 QFileInfo(programDir + u"/Exchange"_s).canonicalFilePath());

        // It keeps running until the user closes it; end it here.
        QCOMPARE(::kill(pid_t(*pid), SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(*pid), 10000);
    }
};

QTEST_MAIN(ExchangeLaunchTest)
#include "tst_exchangelaunch.moc"
