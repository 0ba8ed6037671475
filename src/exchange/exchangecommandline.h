#pragma once

#include <QStringList>
#include <QUrl>

// Exchange's command line. --help, --version and --update-rates work without a display:
// the update downloads, keeps and prints, then the program ends without a window.
struct ExchangeCommandLine {
    bool updateRates = false;
    QUrl ratesUrl;   // empty: the address of the settings
    QUrl historyUrl; // empty: the settings' one, unless ratesUrl alone was given

    // Whether the arguments ask for no window at all (help, version, an update or its
    // addresses, which are refused without it).
    static bool asksForNoWindow(int argc, char *argv[]);
    // Prints help or the version and exits when asked; exits with a message on an
    // unknown option or an address option without --update-rates.
    static ExchangeCommandLine parse(const QStringList &arguments);
};

// The update without a window, in a local event loop: the rates saved in
// `ratesFilePath` (and the history beside them) are replaced when everything downloaded
// is sound. Prints the date of the rates now in use and returns 0, or prints the
// reason on standard error and returns 1 with the saved files as they were.
int updateFromCommandLine(const ExchangeCommandLine &commandLine, const QString &ratesFilePath,
                          const QString &settingsFilePath);
