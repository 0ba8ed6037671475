// The Exchange window as a user meets it: typing and picking currencies converts at
// once, bad amounts are reported, files are imported or refused, a rate is set by hand,
// and the rates in use come back at the next start. Updates are downloaded from a
// server on this computer only.
#include "core/savefile.h"
#include "exchange/exchangewindow.h"
#include "exchange/ratechart.h"
#include "exchange/ratestore.h"
#include "loopbackserver.h"
#include "ratesfixtures.h"
#include "suite/twips.h"
#include "support/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// init gives each test a fresh window on an empty temporary folder. open() replaces m_window with
// a new window on the same files, which stands for the next start of the program. cleanup destroys
// every top-level widget, so no window or box carries over into the next test.
class ExchangeWindowTest : public QObject
{
    Q_OBJECT

private:
    // Holds data/rates.json, config/Exchange.conf and the files written for import. init wipes it
    // before every test.
    QTemporaryDir m_folder;
    std::unique_ptr<ExchangeWindow> m_window;

    QString ratesPath() const { return m_folder.filePath(u"data/rates.json"_s); }
    QString settingsPath() const { return m_folder.filePath(u"config/Exchange.conf"_s); }
    ExchangeSetup setup(const QString &ratesPath) const
    {
        // A fixed US English locale makes the expected texts, such as "117.94 USD" and "Friday,
        // February 6, 2026", independent of the machine running the tests.
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        return {RegionalSettings::fromLocale(locale), locale, ratesPath, settingsPath()};
    }
    // Written before a window opens, as a user would edit the file.
    void writeSettings(const QUrl &daily, const QUrl &history, bool updateDaily = false) const
    {
        // The QSettings is destroyed when this function returns, which writes the file before the
        // next open() reads it.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(u"Rates/DailyUrl"_s, daily.toString());
        settings.setValue(u"Rates/HistoryUrl"_s, history.toString());
        settings.setValue(u"Rates/UpdateDaily"_s, updateDaily);
    }
    void open(const QString &ratesPath)
    {
        // The old window is destroyed first, so it is gone before the new one reads the same rates
        // and settings files.
        m_window.reset();
        m_window = std::make_unique<ExchangeWindow>(setup(ratesPath));
        // Half a second lets the "slow answer" case fail quickly, and so its expected message says
        // "within 0.5 seconds". progressShowsAndTheUpdateCanBeCancelled raises this again after
        // opening.
        m_window->setDownloadTimeout(500ms);
        m_window->show();
        m_window->activateWindow();
        // The window must be active for key clicks such as F5 and Alt mnemonics to reach it.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // Returns the full path, or an empty string when the file cannot be opened, which callers test
    // with isEmpty.
    QString writeFile(const QString &name, const QByteArray &contents) const
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(contents);
        return file.fileName();
    }

    // Children are looked up by object name, so these helpers depend on the window's widget names.
    QString text(const char *label) const
    {
        return m_window->findChild<QLabel *>(QLatin1String(label))->text();
    }
    QLineEdit *amount() const { return m_window->findChild<QLineEdit *>(u"txtAmount"_s); }
    QComboBox *combo(const char *name) const { return m_window->findChild<QComboBox *>(QLatin1String(name)); }
    RateChart *chart() const { return m_window->findChild<RateChart *>(u"chtHistory"_s); }
    QByteArray savedRates() const
    {
        QFile file(ratesPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void click(QWidget *parent, const char *button) const
    {
        auto *pushButton = parent->findChild<QPushButton *>(QLatin1String(button));
        QVERIFY(pushButton);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }
    // Selecting all first makes the typed text replace the amount instead of being appended to it.
    void typeAmount(const QString &typed) const
    {
        amount()->setFocus();
        amount()->selectAll();
        QTest::keyClicks(amount(), typed);
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QDir(m_folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder.path()));
        // No rates file exists yet, so the window starts with the rates shipped with the program,
        // of 6 February 2026.
        open(ratesPath());
    }

    void cleanup()
    {
        // Besides the window, this deletes boxes and dialogs that a failing test may have left
        // open. QTRY_COMPARE waits until they are all gone.
        m_window.reset();
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            delete window;
        QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void opensWithTheShippedRates()
    {
        QCOMPARE(m_window->objectName(), u"Exchange"_s);
        QCOMPARE(m_window->windowTitle(), u"Exchange"_s);
        QCOMPARE(m_window->size(), QSize(twips(6750), twips(7560)));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());

        QCOMPARE(amount()->text(), u"100"_s);
        QCOMPARE(amount()->accessibleName(), u"Amount"_s);
        QCOMPARE(combo("cboFrom")->count(), 30); // the euro and 29 currencies
        QCOMPARE(combo("cboFrom")->currentText(), u"EUR  Euro"_s);
        QCOMPARE(combo("cboTo")->currentText(), u"USD  US dollar"_s);
        // 100 EUR × 1.1794 = 117.94 USD. The inverse line is 1 / 1.1794 = 0.8478888 to seven
        // significant digits.
        QCOMPARE(text("lblResult"), u"117.94 USD"_s);
        QCOMPARE(text("lblRate"), u"1 EUR = 1.1794 USD"_s);
        QCOMPARE(text("lblInverseRate"), u"1 USD = 0.8478888 EUR"_s);
        QVERIFY2(text("lblRatesDate").startsWith(u"Rates of Friday, February 6, 2026 ("_s),
                 qPrintable(text("lblRatesDate")));
        QVERIFY(!openMessageBox());
    }

    void typingPickingAndSwappingConvertAtOnce()
    {
        typeAmount(u"250"_s);
        // 250 × 1.1794 = 294.85.
        QCOMPARE(text("lblResult"), u"294.85 USD"_s);

        // The keyboard picks a currency by its code's first letter.
        combo("cboTo")->setFocus();
        QTest::keyClick(combo("cboTo"), Qt::Key_G);
        QCOMPARE(combo("cboTo")->currentData().toString(), u"GBP"_s);
        QCOMPARE(text("lblResult"), u"216.98 GBP"_s);

        // "&Swap": a mnemonic clicks its button a moment later, as a mouse click would look.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // QTRY_COMPARE, because the mnemonic's click lands a moment after the key press.
        QTRY_COMPARE(combo("cboFrom")->currentData().toString(), u"GBP"_s);
        QCOMPARE(combo("cboTo")->currentData().toString(), u"EUR"_s);
        QCOMPARE(text("lblResult"), u"288.05 EUR"_s);
        QCOMPARE(text("lblRate"), u"1 GBP = 1.152206 EUR"_s);
    }

    void badAmountIsNotedThenReportedOnEnter()
    {
        // A bad amount only clears the result and sets the note beside it. The message box comes
        // on Return only.
        typeAmount(u"12abc"_s);
        QCOMPARE(text("lblResult"), QString());
        QCOMPARE(text("lblAmountNote"), u"Amount is not a number."_s);
        QVERIFY(!openMessageBox()); // no box while typing

        QTest::keyClick(amount(), Qt::Key_Return);
        QMessageBox *box = openMessageBox();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), u"Exchange"_s);
        QCOMPARE(box->text(), u"Amount is not a number."_s);
        box->accept();
        QTRY_VERIFY(amount()->hasFocus());

        typeAmount(u"12"_s);
        QCOMPARE(text("lblAmountNote"), QString());
        // 12 × 1.1794 = 14.1528, shown as 14.15.
        QCOMPARE(text("lblResult"), u"14.15 USD"_s);
        // Clearing the amount clears the result and is no mistake.
        amount()->clear();
        QTest::keyClick(amount(), Qt::Key_Return);
        QCOMPARE(text("lblResult"), QString());
        QVERIFY(!openMessageBox());
    }

    void importsCsvAndXmlAndKeepsThemForTheNextStart()
    {
        // The trailing ", " after each field is part of the file format. Three currencies plus the
        // euro make the four entries in cboTo, and 100 × 1.1767 gives 117.67.
        const QString csv = writeFile(u"eurofxref.csv"_s, "Date, USD, JPY, GBP, \n20 February 2026, 1.1767, "
                                                          "182.63, 0.87280, \n");
        m_window->importFile(csv);
        QVERIFY(!openMessageBox());
        QCOMPARE(combo("cboTo")->count(), 4);
        QCOMPARE(text("lblResult"), u"117.67 USD"_s);
        QVERIFY(text("lblRatesDate").startsWith(u"Rates of Friday, February 20, 2026 ("_s));

        const QString xml = writeFile(
            u"eurofxref-daily.xml"_s,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
            "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
            "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
            "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n\t</gesmes:Sender>\n"
            "\t<Cube>\n\t\t<Cube time='2026-02-19'>\n"
            "\t\t\t<Cube currency='USD' rate='1.1753'/>\n"
            "\t\t\t<Cube currency='CHF' rate='0.9119'/>\n"
            "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n");
        m_window->importFile(xml);
        QVERIFY(!openMessageBox());
        // USD and CHF plus the euro make three entries. origin keeps the file's name, not its full
        // path.
        QCOMPARE(combo("cboTo")->count(), 3);
        QCOMPARE(text("lblResult"), u"117.53 USD"_s);
        const RateTable imported = m_window->rates();
        QCOMPARE(imported.origin, u"eurofxref-daily.xml"_s);

        // The next start: a new window on the same data location.
        open(ratesPath());
        // The reopened window must load a table equal to the imported one, so the import was
        // saved.
        QCOMPARE(m_window->rates(), imported);
        QCOMPARE(text("lblResult"), u"117.53 USD"_s);
        QVERIFY(!openMessageBox());
    }

    void malformedImportKeepsTheRatesInUse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("problem");

        QTest::newRow("CSV") << u"broken.csv"_s
                             << QByteArray("Date, USD, JPY, \n06 February 2026, 1.1794, N/A, \n")
                             << u"Line 2: JPY has no rate."_s;
        QTest::newRow("XML")
            << u"broken.xml"_s
            << QByteArray("<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\">\n"
                          "<Cube><Cube time='2026-02-06'><Cube currency='USD' rate='0'/>")
            << u"Line 2, element Cube: the rate of USD must be greater than 0, not \u201C0\u201D."_s;
        // 257 × 1024 bytes of newlines is just over the 256 kB limit, so this row is refused for
        // its size before its contents matter.
        QTest::newRow("over 256 kB")
            << u"large.csv"_s << QByteArray(257 * 1024, '\n')
            << u"The file is larger than 256 kB; a daily rates file is about 2 kB."_s;
    }

    void malformedImportKeepsTheRatesInUse()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);

        const RateTable before = m_window->rates();
        m_window->importFile(writeFile(name, contents));

        QMessageBox *box = openMessageBox();
        QVERIFY(box);
        QCOMPARE(box->objectName(), u"importMessage"_s);
        QCOMPARE(box->windowTitle(), u"Exchange"_s);
        // The message is "The rates were not imported.", then the file name and its problem, then
        // a note that nothing changed. The result stays at the shipped 117.94.
        QCOMPARE(box->text(), u"The rates were not imported.\n\n"_s + name + u": "_s + problem +
                                  u"\n\nThe rates in use are unchanged."_s);
        box->accept();
        QCOMPARE(m_window->rates(), before);
        QCOMPARE(text("lblResult"), u"117.94 USD"_s);
        QVERIFY(!QFile::exists(ratesPath())); // nothing was saved either
    }

    void rateEditedByHand()
    {
        click(m_window.get(), "cmdEditRate");
        auto *dialog = m_window->findChild<QDialog *>(u"dlgEditRate"_s);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        auto *currency = dialog->findChild<QComboBox *>(u"cboCurrency"_s);
        auto *rate = dialog->findChild<QLineEdit *>(u"txtRate"_s);
        // The dialog opens on the rate of the pair's other currency, which here is USD at 1.1794.
        QCOMPARE(currency->currentData().toString(), u"USD"_s); // the pair's other currency
        QCOMPARE(rate->text(), u"1.1794"_s);

        // A rate that is no rate is reported, and the dialog stays.
        rate->selectAll();
        QTest::keyClicks(rate, u"0"_s);
        click(dialog, "cmdOK");
        QMessageBox *box = openMessageBox();
        QVERIFY(box);
        QCOMPARE(box->text(), u"Rate must be greater than 0."_s);
        box->accept();
        QVERIFY(dialog->isVisible());

        rate->selectAll();
        QTest::keyClicks(rate, u"1.25"_s);
        click(dialog, "cmdOK");
        // The dialog is waited for until findChild no longer finds it, not merely until it is
        // hidden.
        QTRY_VERIFY(!m_window->findChild<QDialog *>(u"dlgEditRate"_s));
        // 100 × 1.25 = 125.00. The rate set by hand is also saved.
        QCOMPARE(text("lblResult"), u"125.00 USD"_s);
        QVERIFY(text("lblRatesDate").endsWith(u"; set by hand: USD"_s));
        QCOMPARE(RateStore(ratesPath()).load().table->rate(u"USD"_s), 1.25);
    }

    void damagedSavedRatesAreReportedAtStart()
    {
        QVERIFY(QDir().mkpath(QFileInfo(ratesPath()).absolutePath()));
        QVERIFY(!writeFile(u"data/rates.json"_s, "{ not json").isEmpty());
        open(ratesPath());
        // The box comes only after the window has opened, so the test waits for it. The shipped
        // rates replace the unreadable file.
        QTRY_VERIFY(openMessageBox());
        QMessageBox *box = openMessageBox();
        QCOMPARE(box->objectName(), u"storeMessage"_s);
        QVERIFY(box->text().startsWith(u"The saved rates in "_s));
        QVERIFY(box->text().endsWith(u"The rates shipped with the program are in use."_s));
        box->accept();
        QCOMPARE(text("lblResult"), u"117.94 USD"_s);
    }

    void failedSaveIsReported()
    {
        // A file named "blocked" stands where the folder of the rates file should be, so the save
        // cannot succeed. The imported rates are still in use, giving 117.67.
        QVERIFY(!writeFile(u"blocked"_s, "a file, not a folder").isEmpty());
        open(m_folder.filePath(u"blocked/rates.json"_s));
        m_window->importFile(writeFile(u"eurofxref.csv"_s, "Date, USD, \n20 February 2026, 1.1767, \n"));
        QMessageBox *box = openMessageBox();
        QVERIFY(box);
        QVERIFY2(box->text().startsWith(u"The imported rates are in use, but could not be saved for the next "
                                        u"start:\n\nThe folder "_s),
                 qPrintable(box->text()));
        box->accept();
        QCOMPARE(text("lblResult"), u"117.67 USD"_s);
    }

    void fullDiskIsReportedAndTheSavedRatesStay()
    {
        m_window->importFile(writeFile(u"eurofxref.csv"_s, "Date, USD, \n20 February 2026, 1.1767, \n"));
        QVERIFY(!openMessageBox());
        QFile saved(ratesPath());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();

        // While fullDisk exists, the test expects a save to fail as if the disk were full.
        const savefile::FaultInjection fullDisk(savefile::Fault::Flush);
        m_window->importFile(writeFile(u"eurofxref2.csv"_s, "Date, USD, \n19 February 2026, 1.1753, \n"));
        QMessageBox *box = openMessageBox();
        QVERIFY(box);
        QCOMPARE(box->text(), u"The imported rates are in use, but could not be saved for the next start:\n\n"
                              u"No space left on device"_s);
        box->accept();
        // The second import is in use (117.53), while the file on disk still holds the first
        // import byte for byte.
        QCOMPARE(text("lblResult"), u"117.53 USD"_s);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), before);
    }

    void aboutNamesTheSourceAndDate()
    {
        // Alt+B is the mnemonic of "A&bout", sent to whatever widget has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier); // "A&bout"
        QTRY_VERIFY(openMessageBox());
        QMessageBox *box = openMessageBox();
        QCOMPARE(box->windowTitle(), u"About Exchange"_s);
        QVERIFY(box->text().contains(u"European Central Bank"_s));
        QVERIFY(box->text().contains(u"Friday, February 6, 2026, as shipped with the program"_s));
        box->accept();
    }

    void updateReplacesTheTableAndShowsTheChart()
    {
        LoopbackServer server;
        server.serve("/daily.xml", LoopbackServer::file(ratesfixtures::dailyFile()));
        server.serve("/hist.xml", LoopbackServer::file(ratesfixtures::historyFile()));
        writeSettings(server.url(u"/daily.xml"_s), server.url(u"/hist.xml"_s));
        open(ratesPath());
        // Before any update, no history file exists, so the chart is empty.
        QVERIFY(chart()->series().points.isEmpty());
        QVERIFY(chart()->accessibleDescription().startsWith(u"No history of the rates yet."_s));

        click(m_window.get(), "cmdUpdate");
        // The update runs in the background; QTRY_COMPARE waits until the newest day is in use.
        // The daily file is asked for before the history.
        QTRY_COMPARE(m_window->rates().date, ratesfixtures::newestDay);
        QVERIFY(!m_window->isUpdating());
        QVERIFY(!openMessageBox());
        QCOMPARE(server.requested(), (QStringList{u"/daily.xml"_s, u"/hist.xml"_s}));
        // The newest USD rate is 1.1712, so 100 EUR give 117.12 USD.
        QCOMPARE(text("lblResult"), u"117.12 USD"_s);
        QVERIFY2(text("lblUpdateStatus").startsWith(u"Updated at "_s), qPrintable(text("lblUpdateStatus")));
        QVERIFY(text("lblUpdateStatus").endsWith(u": rates of Friday, December 11, 2026."_s));
        QVERIFY(savedRates().contains("\"2026-12-11\""));

        // The chart of the pair: euros to dollars over the four days, then a cross pair.
        QCOMPARE(chart()->series().points.size(), 4);
        // "rose 1.1%" is (1.1712 − 1.159) / 1.159 ≈ 0.0105, rounded to one decimal.
        QCOMPARE(
            chart()->accessibleDescription(),
            u"EUR to USD, 4 days from Tuesday, December 8, 2026 to Friday, December 11, 2026: rose 1.1%, "
            u"from 1.159 to 1.1712. High 1.1712 on Friday, December 11, 2026; low 1.159 on Tuesday, "
            u"December 8, 2026."_s);
        combo("cboFrom")->setCurrentIndex(combo("cboFrom")->findData(u"GBP"_s));
        combo("cboTo")->setCurrentIndex(combo("cboTo")->findData(u"JPY"_s));
        // The cross pair only has points on days that list both currencies, so the day without yen
        // drops out.
        QCOMPARE(chart()->series().points.size(), 3); // 9 December has no yen
        QVERIFY(chart()->accessibleDescription().startsWith(u"GBP to JPY, 3 days"_s));

        // The next start: the history is read back beside the rates, with nothing downloaded.
        open(ratesPath());
        QCOMPARE(m_window->history().size(), 4);
        QCOMPARE(chart()->series().points.size(), 4);
        // Only the two requests of the update were made; the reopened window reads the history
        // from disk.
        QCOMPARE(server.requested().size(), 2);
    }

    void failedUpdateKeepsTheRates_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not found") << QByteArray("/missing.xml") << u"The server answered 404 Not Found."_s;
        QTest::newRow("malformed") << QByteArray("/malformed.xml")
                                   << u"Line 10, column 21: Premature end of document."_s;
        // /older.xml holds rates of 19 February. The test imports rates of 20 February first, so
        // this download is older than the rates in use.
        QTest::newRow("older than the rates in use")
            << QByteArray("/older.xml")
            << u"The rates there are of 2026-02-19, older than those in use "
               u"(2026-02-20)."_s;
        QTest::newRow("slow answer") << QByteArray("/slow.xml")
                                     << u"No complete answer within 0.5 seconds."_s;
        // An empty path stands for a server that is gone.
        QTest::newRow("server gone") << QByteArray() << u"The server 127.0.0.1 refused the connection."_s;
    }

    void failedUpdateKeepsTheRates()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, problem);
        QUrl address;
        {
            // Destroyed at the end of the block, so its address points to a port nothing listens
            // on any more.
            LoopbackServer gone;
            address = gone.url(u"/daily.xml"_s);
        }
        LoopbackServer server;
        server.serve("/malformed.xml", LoopbackServer::file(ratesfixtures::dailyFile().left(400)));
        server.serve("/older.xml", LoopbackServer::file(ratesfixtures::dailyFile(QDate(2026, 2, 19))));
        // The rows expect /slow.xml to give no complete answer within the 0.5-second timeout.
        server.serve("/slow.xml", LoopbackServer::Answer{"200 OK", {}, {}, true, false});
        server.serve("/hist.xml", LoopbackServer::file(ratesfixtures::historyFile()));
        if (!path.isEmpty())
            address = server.url(QString::fromLatin1(path));
        writeSettings(address, server.url(u"/hist.xml"_s));
        open(ratesPath());
        // The imported 20 February rates, giving 117.67, are what the failed update must leave in
        // place.
        m_window->importFile(writeFile(u"eurofxref.csv"_s, "Date, USD, \n20 February 2026, 1.1767, \n"));
        const RateTable before = m_window->rates();
        const QByteArray saved = savedRates();

        // F5 starts the update, just as cmdUpdate does.
        QTest::keyClick(m_window.get(), Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(openMessageBox(), 5000);
        QMessageBox *box = openMessageBox();
        QCOMPARE(box->objectName(), u"updateMessage"_s);
        QCOMPARE(box->text(), u"The rates were not updated.\n\n"_s + address.toDisplayString() + u": "_s +
                                  problem + u"\n\nThe rates in use are unchanged."_s);
        box->accept();
        QCOMPARE(m_window->rates(), before);
        QCOMPARE(text("lblResult"), u"117.67 USD"_s);
        QCOMPARE(savedRates(), saved);
        // The history address is valid, but no history file may be written when the daily rates
        // failed.
        QVERIFY(!QFile::exists(m_folder.filePath(u"data/history.xml"_s)));
        QCOMPARE(text("lblUpdateStatus"), u"The last update failed; the rates in use are unchanged."_s);
        QVERIFY(m_window->findChild<QPushButton *>(u"cmdUpdate"_s)->isEnabled());
    }

    void progressShowsAndTheUpdateCanBeCancelled()
    {
        LoopbackServer server;
        server.serve("/slow.xml", LoopbackServer::Answer{"200 OK", {}, {}, true, false});
        writeSettings(server.url(u"/slow.xml"_s), {});
        open(ratesPath());
        // Raised after open(), so the slow answer stays pending while the in-progress state is
        // checked, instead of failing after 0.5 seconds.
        m_window->setDownloadTimeout(60s);
        auto *update = m_window->findChild<QPushButton *>(u"cmdUpdate"_s);
        auto *cancel = m_window->findChild<QPushButton *>(u"cmdCancelUpdate"_s);
        auto *progress = m_window->findChild<QProgressBar *>(u"prgUpdate"_s);
        QVERIFY(!progress->isVisible());
        QVERIFY(!cancel->isEnabled());

        click(m_window.get(), "cmdUpdate");
        QVERIFY(m_window->isUpdating());
        QVERIFY(progress->isVisible());
        QVERIFY(!update->isEnabled());
        QVERIFY(cancel->isEnabled());
        QCOMPARE(text("lblUpdateStatus"), u"Downloading the daily rates\u2026"_s);
        // Waits until the server has received the request, so the cancel interrupts a download
        // that is under way.
        QTRY_COMPARE(server.requested().size(), 1);

        // The window stays in use meanwhile.
        typeAmount(u"10"_s);
        // 10 × 1.1794 = 11.79: converting still works during the download.
        QCOMPARE(text("lblResult"), u"11.79 USD"_s);

        click(m_window.get(), "cmdCancelUpdate");
        QVERIFY(!m_window->isUpdating());
        QVERIFY(!progress->isVisible());
        QVERIFY(update->isEnabled());
        QCOMPARE(text("lblUpdateStatus"), u"The update was cancelled; the rates in use are unchanged."_s);
        // After cancelling, the shipped rates of 6 February stay in use and no box appears.
        QCOMPARE(m_window->rates().date, QDate(2026, 2, 6));
        QVERIFY(!openMessageBox());
    }

    void nothingIsDownloadedAtStartUnlessSwitchedOn()
    {
        LoopbackServer server;
        server.serve("/daily.xml", LoopbackServer::file(ratesfixtures::dailyFile()));
        // Switched off (the default): the window opens and nothing is asked for.
        writeSettings(server.url(u"/daily.xml"_s), {});
        open(ratesPath());
        // One pass of the event loop gives an update at start the chance to begin before
        // isUpdating is checked.
        QCoreApplication::processEvents();
        QVERIFY(!m_window->isUpdating());
        QVERIFY(!m_window->findChild<QCheckBox *>(u"chkDailyUpdate"_s)->isChecked());
        QCOMPARE(m_window->rates().date, QDate(2026, 2, 6));

        // Switched on: a failure at the start is a quiet line, not a box.
        writeSettings(server.url(u"/missing.xml"_s), {}, true);
        open(ratesPath());
        QVERIFY(m_window->findChild<QCheckBox *>(u"chkDailyUpdate"_s)->isChecked());
        QTRY_COMPARE(text("lblUpdateStatus"), u"The rates could not be updated at the start. "_s +
                                                  server.url(u"/missing.xml"_s).toDisplayString() +
                                                  u": The server answered 404 Not Found."_s);
        QVERIFY(!openMessageBox());

        // Once it succeeded, not again the same day.
        writeSettings(server.url(u"/daily.xml"_s), {}, true);
        open(ratesPath());
        QTRY_COMPARE(m_window->rates().date, ratesfixtures::newestDay);
        const qsizetype asked = server.requested().size();
        // Same day as the successful update, so this start must not ask the server again.
        open(ratesPath());
        QCoreApplication::processEvents();
        QVERIFY(!m_window->isUpdating());
        QCOMPARE(server.requested().size(), asked);

        // The box switches it off for the next start.
        QTest::mouseClick(m_window->findChild<QCheckBox *>(u"chkDailyUpdate"_s), Qt::LeftButton);
        QVERIFY(!QSettings(settingsPath(), QSettings::IniFormat).value(u"Rates/UpdateDaily"_s).toBool());
    }

    void importedHistoryIsKept()
    {
        // A history file is imported whole, and its newest day becomes the rates in use.
        m_window->importFile(writeFile(u"eurofxref-hist-90d.xml"_s, ratesfixtures::historyFile()));
        QVERIFY(!openMessageBox());
        QCOMPARE(m_window->history().size(), 4);
        QCOMPARE(m_window->rates().date, ratesfixtures::newestDay); // its newest day is in use
        QCOMPARE(m_window->rates().origin, u"eurofxref-hist-90d.xml"_s);
        QCOMPARE(chart()->series().points.size(), 4);
        open(ratesPath());
        QCOMPARE(m_window->history().size(), 4);
    }

    void chartIsDrawnInThePalettesColours_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("line");
        QTest::newRow("light") << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(48, 140, 198);
        QTest::newRow("dark") << QColor(30, 30, 30) << QColor(230, 230, 230) << QColor(61, 174, 233);
    }

    // The chart is grabbed in each palette. A pixel counts as text or line colour when its red,
    // green and blue differences add up to less than 60. Pixel (2, mid-height) must be exactly the
    // base colour.
    void chartIsDrawnInThePalettesColours()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, line);
        m_window->importFile(writeFile(u"eurofxref-hist-90d.xml"_s, ratesfixtures::historyFile()));
        QPalette palette = chart()->palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Highlight, line);
        chart()->setPalette(palette);
        const QImage image = chart()->grab().toImage();
        int textPixels = 0;
        int linePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Text and line are smoothed at their edges; their middles have the colour.
                const QColor pixel = image.pixelColor(x, y);
                auto near = [&pixel](const QColor &colour) {
                    return std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                               std::abs(pixel.blue() - colour.blue()) <
                           60;
                };
                textPixels += near(text);
                linePixels += near(line);
            }
        }
        QCOMPARE(image.pixelColor(2, image.height() / 2), base); // beside the line, inside the frame
        QVERIFY2(textPixels > 100, qPrintable(QString::number(textPixels))); // the labels
        QVERIFY2(linePixels > 50, qPrintable(QString::number(linePixels)));  // the line
    }
};

QTEST_MAIN(ExchangeWindowTest)
#include "tst_exchangewindow.moc"
