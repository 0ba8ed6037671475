#pragma once

#include <QString>

// What the frame offers to the windows inside it (the button bar's panels, the
// calculators): opening windows by name, Close All, the click sound and the
// currency program. The frame implements it; tests use a recording fake.
class FrameCommands
{
public:
    virtual ~FrameCommands() = default;

    // True when a window of that objectName ("Amour", "frmEvalTest", "Fraction") exists in
    // this build; links and menu entries of windows not yet built stay inert.
    virtual bool canOpen(const QString &windowName) const = 0;
    // Shows the window, creating it first if it is not open, else brings it to the front.
    virtual void openWindow(const QString &windowName) = 0;
    // Closes every child window of the frame, then shows the root panel anew.
    virtual void closeAll() = 0;
    // Plays the click sound to its end (falls back to the system's beep).
    virtual void playClickSound() = 0;
    // Starts the sibling currency program; reports itself when it cannot.
    virtual void startCurrencyProgram() = 0;
};
