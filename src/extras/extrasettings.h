#pragma once

class QSettings;

// The switches of the aids that sit on top of the calculators: the tape, the answer
// actions, the read markers and the workspace that comes back. Kept in the suite's settings store, in their
// own group "Extras" beside the frame's placement, and read once at start.
struct ExtraSettings {
    bool tape = true;           // every computation adds a record to the tape
    bool keepTape = false;      // the tape is kept between sessions
    bool answerActions = true;  // answer boxes have their copy menu and can be dragged
    bool readMarkers = true;    // entry fields say how a doubtful text will be read
    bool reopenWindows = false; // the next start reopens the windows left open

    bool operator==(const ExtraSettings &) const = default;

    // Missing keys keep their defaults.
    static ExtraSettings read(QSettings &store);
    void write(QSettings &store) const;
};
