#pragma once

#include "shell/framecommands.h"

// A frame for windows tested alone: it opens everything and does nothing.
class FakeFrame : public FrameCommands
{
public:
    bool canOpen(const QString &) const override { return true; }
    void openWindow(const QString &) override {}
    void closeAll() override {}
    void playClickSound() override {}
    void startCurrencyProgram() override {}
};
