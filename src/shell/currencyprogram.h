#pragma once

#include <QString>

// The sibling currency program: a separate program beside ours that the suite only
// starts, never waits for and shares nothing with.
namespace currency
{

// "<applicationDir>/Exchange", with ".exe" on Windows.
QString programPath(const QString &applicationDir);

enum class StartResult { Started, Missing, CannotStart };

// Starts the program with no arguments and no shell, detached.
StartResult start(const QString &programPath);

// The warning shown when the program is missing or cannot start; names the file.
QString failureMessage(StartResult result, const QString &programPath);

} // namespace currency
