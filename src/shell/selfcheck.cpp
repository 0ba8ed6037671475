#include "shell/selfcheck.h"

#include "core/numbers/numberrules.h"
#include "shell/browserlauncher.h"
#include "shell/clicksound.h"
#include "shell/currencyprogram.h"
#include "shell/mainframe.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTextStream>

namespace
{

// 100,000 at 8 % over 30 years, 12 payments a year: the payment is 733.76.
bool homeLoanComputes(MainFrame &frame, const RegionalSettings &settings, QTextStream &out)
{
    frame.openWindow(QStringLiteral("Amour"));
    QWidget *window = frame.workspace()->findChild<QWidget *>(QStringLiteral("Amour"));
    if (!window) {
        out << "Home Loan: the window did not open\n";
        return false;
    }
    const auto setEntry = [window](const char *name, const QString &text) {
        if (auto *entry = window->findChild<QLineEdit *>(QLatin1String(name)))
            entry->setText(text);
    };
    setEntry("txtMonth", QStringLiteral("12"));
    setEntry("txtYear", QStringLiteral("30"));
    setEntry("txtInterest", numbers::plainText(8, settings));
    setEntry("txtPrinciple", numbers::plainText(100000, settings));
    auto *calculate = window->findChild<QPushButton *>(QStringLiteral("cmdCalculate"));
    auto *payment = window->findChild<QLabel *>(QStringLiteral("lblMonthlyPay"));
    if (!calculate || !payment) {
        out << "Home Loan: its controls are missing\n";
        return false;
    }
    calculate->click();
    const QString expected = numbers::currencyText(733.76, settings);
    out << "Home Loan payment: " << payment->text() << (payment->text() == expected ? " (ok)" : " (wrong)")
        << '\n';
    return payment->text() == expected;
}

bool soundModuleLoads(const QString &applicationDir, QTextStream &out)
{
    QLibrary module(soundModulePath(applicationDir));
    const bool loaded = module.load();
    out << "sound module: " << (loaded ? module.fileName() : module.errorString()) << (loaded ? " (ok)" : "")
        << '\n';
    return loaded;
}

bool currencyProgramFound(const QString &applicationDir, QTextStream &out)
{
    const QFileInfo program(currency::programPath(applicationDir));
    const bool found = program.isFile() && program.isExecutable();
    out << "currency program: " << program.filePath() << (found ? " (ok)" : " (missing)") << '\n';
    return found;
}

// The module itself is loaded only on the first "Online", so its presence and the
// shipped home page are what can be checked without starting the web engine.
bool browserModuleFound(const QString &applicationDir, QTextStream &out)
{
    const bool module = BrowserLauncher(applicationDir).available();
    const QString homePage = QDir(applicationDir).filePath(QStringLiteral("online/online.htm"));
    const bool page = QFileInfo(homePage).isFile();
    out << "browser module: " << (module ? "found (ok)" : "missing") << '\n';
    out << "home page: " << homePage << (page ? " (ok)" : " (missing)") << '\n';
    return module && page;
}

} // namespace

int runSelfCheck(MainFrame &frame, const RegionalSettings &settings, const QString &applicationDir,
                 QTextStream &out)
{
    out << "program directory: " << applicationDir << '\n';
    const bool frameShown = frame.isVisible();
    out << "frame: " << (frameShown ? "shown (ok)" : "not shown") << '\n';
    bool ok = frameShown;
    ok = homeLoanComputes(frame, settings, out) && ok;
    ok = soundModuleLoads(applicationDir, out) && ok;
    ok = browserModuleFound(applicationDir, out) && ok;
    ok = currencyProgramFound(applicationDir, out) && ok;
    out << (ok ? "self-check passed\n" : "self-check FAILED\n");
    out.flush();
    return ok ? 0 : 1;
}
