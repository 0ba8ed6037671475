#pragma once

#include "suite/framecommands.h"

#include <QStringList>
#include <optional>

// The frame as windows and panels tested alone see it: it opens nothing and records
// what they ask of it.
class FakeFrame : public FrameCommands
{
public:
    // What was asked, in order: "open <window>", "closeAll", "sound", "currency".
    QStringList calls;
    // The windows asked for, in order.
    QStringList opened;
    // The window names canOpen() knows; while unset it knows every name.
    std::optional<QStringList> available;

    bool canOpen(const QString &windowName) const override
    {
        return !available || available->contains(windowName);
    }
    void openWindow(const QString &windowName) override
    {
        calls << QStringLiteral("open ") + windowName;
        opened << windowName;
    }
    void closeAll() override { calls << QStringLiteral("closeAll"); }
    void playClickSound() override { calls << QStringLiteral("sound"); }
    void startCurrencyProgram() override { calls << QStringLiteral("currency"); }
};
