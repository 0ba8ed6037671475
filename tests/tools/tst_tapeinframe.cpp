// The tape in the running frame with the suite's own windows: what a compute, an
// option, a failure and the Equations window put on it, Refill, the Tape window and
// its exports, the settings read at start, and a tape kept between two sessions.
#include "core/savefile.h"
#include "extras/calculatorextras.h"
#include "extras/tape.h"
#include "shell/mainframe.h"
#include "shell/tapeaccess.h"
#include "support/csvparsing.h"
#include "support/messagebox.h"
#include "support/userinput.h"
#include "tools/tapewindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);

QSettings settingsStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Quorvi"_s, u"Quorvi"_s);
}

} // namespace

class TapeInFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void homeLoanComputeIsRecorded();
    void optionChoiceIsRecorded();
    void failureIsRecordedWithTheAnswersBeforeIt();
    void equationsAreRecorded();
    void refillPutsTheEntriesBackWithoutComputing();
    void refillTurnsToTheRecordsTab();
    void tapeWindowOpensOnceFromShortcutAndButton();
    void escapeClosesTheTapeWindow();
    void searchNarrowsAndExportReadsBack();
    void switchedOffRecordsNothingAndHidesTheButton();
    void switchesAreReadAtStart();
    void keptTapeComesBackInTheNextSession();
    void keptTapeProblemsShowInTheStatusLine();

private:
    std::unique_ptr<MainFrame> makeFrame(const ExtraSettings &extras = {});
    QWidget *open(const QString &name);
    Tape &tape() { return m_frame->findChild<CalculatorExtras *>()->tape(); }
    TapeWindow *tapeWindow() const { return m_frame->findChild<TapeWindow *>(); }
    QString tapeFile() const { return m_dataDir.filePath(u"tape.jsonl"_s); }

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dataDir;
    std::unique_ptr<MainFrame> m_frame;
};

void TapeInFrameTest::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(m_dataDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QCoreApplication::setOrganizationName(u"Quorvi"_s);
    QCoreApplication::setApplicationName(u"Quorvi"_s);
    qputenv("XDG_DATA_HOME", m_dataDir.path().toLocal8Bit());
}

void TapeInFrameTest::init()
{
    settingsStore().clear();
    QFile::remove(tapeFile());
    m_frame = makeFrame();
}

void TapeInFrameTest::cleanup()
{
    m_frame.reset();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        delete window;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

std::unique_ptr<MainFrame> TapeInFrameTest::makeFrame(const ExtraSettings &extras)
{
    FrameSetup setup{RegionalSettings::fromLocale(unitedStates),
                     unitedStates,
                     windowCatalog(),
                     m_settingsDir.path(),
                     ClickSound::Output::None,
                     extras,
                     tapeFile()};
    auto frame = std::make_unique<MainFrame>(std::move(setup));
    frame->showCentred();
    return frame;
}

QWidget *TapeInFrameTest::open(const QString &name)
{
    m_frame->openWindow(name);
    return m_frame->findChild<QWidget *>(name);
}

void TapeInFrameTest::homeLoanComputeIsRecorded()
{
    QWidget *window = open(u"Amour"_s);
    typeInto(window, "txtYear", u"30"_s);
    typeInto(window, "txtPrinciple", u"100000"_s);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    clickButton(window, "cmdCalculate");

    QCOMPARE(tape().rowCount(), 1);
    const TapeRecord &record = tape().recordAt(0);
    QVERIFY(record.time >= before && record.time <= QDateTime::currentDateTime());
    QCOMPARE(record.window, u"Amour"_s);
    QCOMPARE(record.title, u"Home Loan"_s);
    // the entries as typed (the principal before Calculate rewrote it), top to bottom
    QCOMPARE(record.entries, (QList<TapeField>{{u"txtMonth"_s, u"Payments per Year"_s, u"12"_s},
                                               {u"txtYear"_s, u"Number of Years"_s, u"30"_s},
                                               {u"txtInterest"_s, u"Interest"_s, u"8.0"_s},
                                               {u"txtPrinciple"_s, u"Principle"_s, u"100000"_s}}));
    // the answers as shown, in the order they were written
    QCOMPARE(record.answers, (QList<TapeField>{{u"lblNumPay2"_s, u"Number of Payments"_s, u"360"_s},
                                               {u"lblMonthlyPay"_s, u"Monthly Payment"_s, u"$733.76"_s},
                                               {u"lblTotalDue"_s, u"Total Due"_s, u"$264,155.25"_s},
                                               {u"lblTotalInterest"_s, u"Total Interest"_s, u"$164,155.25"_s},
                                               {u"txtPrinciple"_s, u"Principle"_s, u"$100,000.00"_s}}));
    QCOMPARE(record.failure, QString());
}

void TapeInFrameTest::optionChoiceIsRecorded()
{
    QWidget *window = open(u"Liquid"_s);
    typeInto(window, "Text1", u"3"_s);
    window->findChild<QRadioButton *>(u"Option1"_s)->click();
    QCOMPARE(tape().rowCount(), 1);
    const TapeRecord &record = tape().recordAt(0);
    QCOMPARE(record.title, u"Liquids"_s);
    QCOMPARE(record.entries, (QList<TapeField>{{u"Text1"_s, u"Enter Number"_s, u"3"_s}}));
    QCOMPARE(record.answers.size(), 1);
    QCOMPARE(record.answers.front().text, window->findChild<QLabel *>(u"Label3"_s)->text());
}

void TapeInFrameTest::failureIsRecordedWithTheAnswersBeforeIt()
{
    QWidget *window = open(u"Amour"_s);
    typeInto(window, "txtYear", u"15"_s);
    typeInto(window, "txtInterest", u"eight"_s);
    clickButton(window, "cmdCalculate");
    QTRY_VERIFY(openMessageBox());
    openMessageBox()->close();

    const TapeRecord &record = tape().recordAt(0);
    QCOMPARE(record.failure, u"Interest is not a number."_s);
    QCOMPARE(record.answers, (QList<TapeField>{{u"lblNumPay2"_s, u"Number of Payments"_s, u"180"_s}}));
}

void TapeInFrameTest::equationsAreRecorded()
{
    QWidget *window = open(u"frmEvalTest"_s);
    typeInto(window, "Text1", u"2+3*4"_s);
    clickButton(window, "cmdExec");
    const TapeRecord &record = tape().recordAt(0);
    QCOMPARE(record.window, u"frmEvalTest"_s);
    QCOMPARE(record.entries, (QList<TapeField>{{u"Text1"_s, u"Enter Expression"_s, u"2+3*4"_s}}));
    QCOMPARE(record.answers, (QList<TapeField>{{u"Label3"_s, u"Answer"_s, u"14"_s}}));
}

void TapeInFrameTest::refillPutsTheEntriesBackWithoutComputing()
{
    QWidget *window = open(u"Amour"_s);
    typeInto(window, "txtYear", u"30"_s);
    typeInto(window, "txtPrinciple", u"100000"_s);
    clickButton(window, "cmdCalculate");
    window->parentWidget()->close(); // the Home Loan window goes
    QTRY_VERIFY(!m_frame->findChild<QWidget *>(u"Amour"_s));
    open(u"Liquid"_s); // another window in front

    m_frame->findChild<TapeAccess *>()->openTapeWindow();
    QListView *list = tapeWindow()->findChild<QListView *>(u"recordList"_s);
    list->setCurrentIndex(list->model()->index(0, 0));
    clickButton(tapeWindow(), "refillButton");

    QWidget *refilled = m_frame->findChild<QWidget *>(u"Amour"_s);
    QVERIFY(refilled);
    QCOMPARE(m_frame->workspace()->activeSubWindow()->widget(), refilled);
    QCOMPARE(refilled->findChild<QLineEdit *>(u"txtYear"_s)->text(), u"30"_s);
    QCOMPARE(refilled->findChild<QLineEdit *>(u"txtPrinciple"_s)->text(), u"100000"_s);
    QCOMPARE(refilled->findChild<QLabel *>(u"lblMonthlyPay"_s)->text(), QString()); // not computed
    QCOMPARE(tape().rowCount(), 1);
}

void TapeInFrameTest::refillTurnsToTheRecordsTab()
{
    QWidget *window = open(u"Form6"_s);
    auto *tabs = window->findChild<QWidget *>(u"SSTab1"_s);
    tabs->setProperty("currentIndex", 2); // the circle
    typeInto(window, "Text19", u"2"_s);
    clickButton(window, "Command5");
    QCOMPARE(tape().recordAt(0).entries, (QList<TapeField>{{u"Text19"_s, u"Radius"_s, u"2"_s}}));

    tabs->setProperty("currentIndex", 0);
    window->findChild<QLineEdit *>(u"Text19"_s)->clear();
    m_frame->findChild<TapeAccess *>()->refill(tape().recordAt(0));
    QCOMPARE(tabs->property("currentIndex").toInt(), 2);
    QCOMPARE(window->findChild<QLineEdit *>(u"Text19"_s)->text(), u"2"_s);
}

void TapeInFrameTest::tapeWindowOpensOnceFromShortcutAndButton()
{
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    QWidget *window = open(u"Amour"_s);
    window->findChild<QLineEdit *>(u"txtYear"_s)->setFocus();
    QTest::keyClick(m_frame.get(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(tapeWindow() && tapeWindow()->isVisible());
    QCOMPARE(tapeWindow()->windowTitle(), u"Tape"_s);
    QVERIFY(tapeWindow()->isWindow());

    auto *button = m_frame->statusBar()->findChild<QToolButton *>(u"tapeButton"_s);
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), u"Tape"_s);
    // at the right end, beside the time
    QLabel *timePanel = m_frame->statusBar()->findChild<QLabel *>(u"sbStatusTime"_s);
    const QRect inBar(button->mapTo(m_frame->statusBar(), QPoint()), button->size());
    QVERIFY(inBar.left() > timePanel->x() + timePanel->width() / 2);
    QVERIFY(inBar.right() <= timePanel->geometry().right());
    button->click();
    QCOMPARE(m_frame->findChildren<TapeWindow *>().size(), 1);

    // it goes with the frame
    QPointer<TapeWindow> tape = tapeWindow();
    QVERIFY(m_frame->close());
    QTRY_VERIFY(!tape || !tape->isVisible());
}

// Escape closes it, as it closes the About box, wherever the keyboard focus stands in it.
void TapeInFrameTest::escapeClosesTheTapeWindow()
{
    for (const char *focus : {"searchBox", "recordList"}) {
        m_frame->findChild<TapeAccess *>()->openTapeWindow();
        QPointer<TapeWindow> tape = tapeWindow();
        QVERIFY(tape);
        tape->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tape));
        tape->findChild<QWidget *>(QLatin1String(focus))->setFocus();
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY2(!tape, focus);
    }
}

void TapeInFrameTest::searchNarrowsAndExportReadsBack()
{
    QWidget *loan = open(u"Amour"_s);
    typeInto(loan, "txtYear", u"30"_s);
    typeInto(loan, "txtPrinciple", u"100000"_s);
    clickButton(loan, "cmdCalculate");
    QWidget *equations = open(u"frmEvalTest"_s);
    typeInto(equations, "Text1", u"1/8"_s);
    clickButton(equations, "cmdExec");

    m_frame->findChild<TapeAccess *>()->openTapeWindow();
    TapeWindow *window = tapeWindow();
    QCOMPARE(window->findChild<QListView *>(u"recordList"_s)->model()->rowCount(), 2);
    typeInto(window, "searchBox", u"monthly payment"_s);
    QCOMPARE(window->findChild<QListView *>(u"recordList"_s)->model()->rowCount(), 1);
    QCOMPARE(window->findChild<QLabel *>(u"statusLabel"_s)->text(), u"1 of 2 records"_s);

    const QString csvFile = m_dataDir.filePath(u"export.csv"_s);
    QCOMPARE(window->exportTo(csvFile, TapeWindow::Format::Csv), QString());
    QFile file(csvFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<QList<QStringList>> rows = parseCsv(QString::fromUtf8(file.readAll()));
    QVERIFY(rows);
    QCOMPARE(rows->size(), 1 + 4 + 5); // the header, the loan's entries and answers
    QCOMPARE(rows->at(6).mid(2),
             (QStringList{u"Home Loan"_s, u"Answer"_s, u"Monthly Payment"_s, u"$733.76"_s}));
    QCOMPARE(rows->at(8).mid(3), (QStringList{u"Answer"_s, u"Total Interest"_s, u"$164,155.25"_s}));

    typeInto(window, "searchBox", QString());
    const QString textFile = m_dataDir.filePath(u"export.txt"_s);
    QCOMPARE(window->exportTo(textFile, TapeWindow::Format::PlainText), QString());
    QFile text(textFile);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(text.readAll());
    QVERIFY(written.contains(u"  = Answer: .125\n"_s));
    QVERIFY(written.indexOf(u"Home Loan"_s) < written.indexOf(u"Equations"_s)); // oldest first
    QCOMPARE(window->exportTo(u"/dev/null/nowhere/tape.csv"_s, TapeWindow::Format::Csv).isEmpty(), false);
}

void TapeInFrameTest::switchedOffRecordsNothingAndHidesTheButton()
{
    m_frame->findChild<TapeAccess *>()->openTapeWindow();
    auto *recordBox = tapeWindow()->findChild<QCheckBox *>(u"recordBox"_s);
    QVERIFY(recordBox->isChecked());
    recordBox->click();

    auto *button = m_frame->statusBar()->findChild<QToolButton *>(u"tapeButton"_s);
    QVERIFY(!button->isVisible());
    QCOMPARE(settingsStore().value(u"Extras/Tape"_s).toBool(), false);
    QWidget *window = open(u"frmEvalTest"_s);
    typeInto(window, "Text1", u"1+1"_s);
    clickButton(window, "cmdExec");
    QCOMPARE(window->findChild<QLabel *>(u"Label3"_s)->text(), u"2"_s);
    QCOMPARE(tape().rowCount(), 0);

    // Ctrl+T still reaches the switch
    tapeWindow()->close();
    m_frame->findChild<TapeAccess *>()->openTapeWindow();
    tapeWindow()->findChild<QCheckBox *>(u"recordBox"_s)->click();
    QVERIFY(button->isVisible());
    clickButton(window, "cmdExec");
    QCOMPARE(tape().rowCount(), 1);
}

void TapeInFrameTest::switchesAreReadAtStart()
{
    {
        QSettings store = settingsStore();
        store.setValue(u"Settings/MainLeft"_s, u"1200"_s);
        store.setValue(u"Extras/Tape"_s, false);
        store.setValue(u"Extras/KeepTape"_s, true);
        store.setValue(u"Extras/ReadMarkers"_s, false);
    }
    const FrameSetup setup = FrameSetup::forApplication(unitedStates);
    QCOMPARE(setup.extras, (ExtraSettings{false, true, true, false}));
    QCOMPARE(setup.tapeFile, m_dataDir.filePath(u"Quorvi/Quorvi/tape.jsonl"_s));

    settingsStore().clear();
    QCOMPARE(FrameSetup::forApplication(unitedStates).extras, ExtraSettings());
}

void TapeInFrameTest::keptTapeComesBackInTheNextSession()
{
    for (const bool keep : {false, true}) {
        ExtraSettings extras;
        extras.keepTape = keep;
        m_frame = makeFrame(extras);
        QWidget *window = open(u"frmEvalTest"_s);
        typeInto(window, "Text1", u"6*7"_s);
        clickButton(window, "cmdExec");
        m_frame->close();
        m_frame.reset(); // the session ends
        QCOMPARE(QFile::exists(tapeFile()), keep);

        m_frame = makeFrame(extras);
        m_frame->findChild<TapeAccess *>()->openTapeWindow();
        QCOMPARE(tape().rowCount(), keep ? 1 : 0);
        if (keep)
            QCOMPARE(tape().recordAt(0).answers.front().text, u"42"_s);
    }
}

void TapeInFrameTest::keptTapeProblemsShowInTheStatusLine()
{
    ExtraSettings extras;
    extras.keepTape = true;
    m_frame = makeFrame(extras);
    QWidget *window = open(u"frmEvalTest"_s);
    for (const QString &expression : {u"6*7"_s, u"1+1"_s}) {
        typeInto(window, "Text1", expression);
        clickButton(window, "cmdExec");
    }
    m_frame.reset();
    QFile file(tapeFile());
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.resize(file.size() - 20); // a power cut in the last record
    file.close();

    m_frame = makeFrame(extras);
    const QString notice = u"1 record of the kept tape could not be read and was left out."_s;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(notice));
    m_frame->findChild<TapeAccess *>()->openTapeWindow();
    auto *status = tapeWindow()->findChild<QLabel *>(u"statusLabel"_s);
    QCOMPARE(status->text(), u"1 record. "_s + notice);

    const savefile::FaultInjection fullDisk(savefile::Fault::Flush);
    const QString error = u"The tape could not be kept: No space left on device"_s;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(error));
    window = open(u"frmEvalTest"_s);
    typeInto(window, "Text1", u"2*3"_s);
    clickButton(window, "cmdExec");
    QCOMPARE(status->text(), u"2 records. "_s + notice + u' ' + error);
}

QTEST_MAIN(TapeInFrameTest)
#include "tst_tapeinframe.moc"
