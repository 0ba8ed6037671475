#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The click that every panel button and link plays before it acts: "click.wav" from
// the program's own directory, played to its end before play() returns, so that the
// click's effect follows the sound. When the file is missing or cannot be played, the
// system's default sound takes its place. Nothing is reported either way.
//
// The sound machinery (the sound module, see sound/soundmodule.h) is loaded on the
// first click, never at start-up.
class ClickSound
{
public:
    enum class Output {
        AudioDevice, // the system's default audio output
        None,        // no device is touched: a playable file counts as played (tests)
    };
    enum class Result { PlayedFile, DefaultSound };

    // defaultSound: the system's default sound; QApplication::beep() when empty.
    // soundModule: the sound module's path without suffix (see soundModulePath()).
    explicit ClickSound(QString filePath, Output output = Output::AudioDevice,
                        std::function<void()> defaultSound = {}, QString soundModule = {});
    ~ClickSound();
    ClickSound(const ClickSound &) = delete;
    ClickSound &operator=(const ClickSound &) = delete;

    Result play();

private:
    struct Device;

    bool playOnDevice(std::chrono::milliseconds duration);
    Result playDefaultSound();

    QString m_filePath;
    Output m_output;
    std::function<void()> m_defaultSound;
    QString m_soundModule;
    std::unique_ptr<Device> m_device; // loaded on the first click
};

// "<applicationDir>/click.wav".
QString clickSoundPath(const QString &applicationDir);
// "<applicationDir>/quorvi_sound": the sound module, suffix left to the platform.
QString soundModulePath(const QString &applicationDir);

// The playing time of a PCM wave file's contents; empty when it is not one that the
// click can play (not RIFF/WAVE, not PCM, no samples, truncated).
std::optional<std::chrono::milliseconds> waveDuration(const QByteArray &file);
