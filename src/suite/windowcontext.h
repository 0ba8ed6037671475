#pragma once

class FrameCommands;
struct RegionalSettings;

// Everything a window needs from its surroundings, handed in when it is created.
struct WindowContext {
    const RegionalSettings &settings;
    FrameCommands &frame;
};
