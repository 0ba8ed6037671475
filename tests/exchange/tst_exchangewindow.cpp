// The Exchange window as a user meets it: typing and picking currencies converts at
// once, bad amounts are reported, files are imported or refused, a rate is set by hand,
// and the rates in use come back at the next start.
#include "suite/twips.h"
#include "exchange/exchangewindow.h"
#include "exchange/ratestore.h"
#include "support/messagebox.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class ExchangeWindowTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ExchangeWindow> m_window;

    QString ratesPath() const { return m_folder.filePath(u"data/rates.json"_s); }
    ExchangeSetup setup(const QString &ratesPath) const
    {
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        return {RegionalSettings::fromLocale(locale), locale, ratesPath};
    }
    void open(const QString &ratesPath)
    {
        m_window = std::make_unique<ExchangeWindow>(setup(ratesPath));
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    QString writeFile(const QString &name, const QByteArray &contents) const
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(contents);
        return file.fileName();
    }

    QString text(const char *label) const
    {
        return m_window->findChild<QLabel *>(QLatin1String(label))->text();
    }
    QLineEdit *amount() const { return m_window->findChild<QLineEdit *>(u"txtAmount"_s); }
    QComboBox *combo(const char *name) const { return m_window->findChild<QComboBox *>(QLatin1String(name)); }
    void click(QWidget *parent, const char *button) const
    {
        auto *pushButton = parent->findChild<QPushButton *>(QLatin1String(button));
        QVERIFY(pushButton);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }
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
        open(ratesPath());
    }

    void cleanup()
    {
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
        QCOMPARE(m_window->size(), QSize(twips(6750), twips(4350)));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());

        QCOMPARE(amount()->text(), u"100"_s);
        QCOMPARE(amount()->accessibleName(), u"Amount"_s);
        QCOMPARE(combo("cboFrom")->count(), 30); // the euro and 29 currencies
        QCOMPARE(combo("cboFrom")->currentText(), u"EUR  Euro"_s);
        QCOMPARE(combo("cboTo")->currentText(), u"USD  US dollar"_s);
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
        QCOMPARE(text("lblResult"), u"294.85 USD"_s);

        // The keyboard picks a currency by its code's first letter.
        combo("cboTo")->setFocus();
        QTest::keyClick(combo("cboTo"), Qt::Key_G);
        QCOMPARE(combo("cboTo")->currentData().toString(), u"GBP"_s);
        QCOMPARE(text("lblResult"), u"216.98 GBP"_s);

        // "&Swap": a mnemonic clicks its button a moment later, as a mouse click would look.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(combo("cboFrom")->currentData().toString(), u"GBP"_s);
        QCOMPARE(combo("cboTo")->currentData().toString(), u"EUR"_s);
        QCOMPARE(text("lblResult"), u"288.05 EUR"_s);
        QCOMPARE(text("lblRate"), u"1 GBP = 1.152206 EUR"_s);
    }

    void badAmountIsNotedThenReportedOnEnter()
    {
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
        QCOMPARE(text("lblResult"), u"14.15 USD"_s);
        // Clearing the amount clears the result and is no mistake.
        amount()->clear();
        QTest::keyClick(amount(), Qt::Key_Return);
        QCOMPARE(text("lblResult"), QString());
        QVERIFY(!openMessageBox());
    }

    void importsCsvAndXmlAndKeepsThemForTheNextStart()
    {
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
        QCOMPARE(combo("cboTo")->count(), 3);
        QCOMPARE(text("lblResult"), u"117.53 USD"_s);
        const RateTable imported = m_window->rates();
        QCOMPARE(imported.origin, u"eurofxref-daily.xml"_s);

        // The next start: a new window on the same data location.
        open(ratesPath());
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
        QTest::newRow("over 1 MB") << u"large.csv"_s << QByteArray(2 * 1024 * 1024, '\n')
                                   << u"The file is larger than 1 MB; a daily rates file is about 2 kB."_s;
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
        QTRY_VERIFY(!m_window->findChild<QDialog *>(u"dlgEditRate"_s));
        QCOMPARE(text("lblResult"), u"125.00 USD"_s);
        QVERIFY(text("lblRatesDate").endsWith(u"; set by hand: USD"_s));
        QCOMPARE(RateStore(ratesPath()).load().table->rate(u"USD"_s), 1.25);
    }

    void damagedSavedRatesAreReportedAtStart()
    {
        QVERIFY(QDir().mkpath(QFileInfo(ratesPath()).absolutePath()));
        QVERIFY(!writeFile(u"data/rates.json"_s, "{ not json").isEmpty());
        open(ratesPath());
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

    void aboutNamesTheSourceAndDate()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier); // "A&bout"
        QTRY_VERIFY(openMessageBox());
        QMessageBox *box = openMessageBox();
        QCOMPARE(box->windowTitle(), u"About Exchange"_s);
        QVERIFY(box->text().contains(u"European Central Bank"_s));
        QVERIFY(box->text().contains(u"Friday, February 6, 2026, as shipped with the program"_s));
        box->accept();
    }
};

QTEST_MAIN(ExchangeWindowTest)
#include "tst_exchangewindow.moc"
