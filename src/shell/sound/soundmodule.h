#pragma once

// The sound module: the part of the click sound that needs Qt Multimedia, built as a
// separate library beside the program and loaded on the first click. Linking Qt
// Multimedia (and the audio and codec libraries it pulls in) into the program itself
// would make every start-up pay for loading them.
//
// Plain C functions, so that the program can look them up by name.

extern "C" {

// Prepares playing the wave file at `path` (UTF-16, `length` code units) on the
// default audio output. Returns null when there is no audio output.
void *quorvi_sound_open(const char16_t *path, int length);

// Plays the prepared sound, `durationMs` long, to its end, waiting at most `limitMs`
// milliseconds, and takes no user input meanwhile. Returns 1 when it played, 0 when
// it could not.
int quorvi_sound_play(void *sound, int durationMs, int limitMs);

void quorvi_sound_close(void *sound);
}

// Library file name without prefix and suffix, as QLibrary takes it.
inline constexpr char16_t soundModuleName[] = u"quorvi_sound";
