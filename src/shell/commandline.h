#pragma once

#include <QStringList>

// The program's command line: --help and --version answer before any window exists (no
// display needed); --self-check checks an installed copy (see selfcheck.h). Options of
// Qt's own (-platform, -style ...) are left for QApplication.
struct CommandLine {
    bool selfCheck = false;

    // Prints help or the version and exits when asked; exits with a message on an
    // unknown option.
    static CommandLine parse(const QStringList &arguments);
};
