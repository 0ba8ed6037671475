#pragma once

#include "shell/framecommands.h"

// A frame that can open anything and does nothing, for windows tested on their own.
class FakeFrame : public FrameCommands
{
public:
    bool canOpen(const QString &) const override { return true; }
    void openWindow(const QString &) override {}
    void closeAll() override {}
    void playClickSound() override {}
    void startCurrencyProgram() override {}
};
