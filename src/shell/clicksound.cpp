// The click: read and check the file, then have the sound module play it on the
// default audio output and wait, with a bound, until it has finished; any failure
// (no module, no audio output, a file the output refuses) falls back to the system's
// default sound.
#include "shell/clicksound.h"

#include "shell/sound/soundmodule.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QtEndian>

namespace
{

// How long past the sound's own length we wait for the device before giving up, so
// that a stuck or absent audio system never hangs the program.
constexpr std::chrono::milliseconds waitMargin{300};

quint32 readU32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 readU16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

QString clickSoundPath(const QString &applicationDir)
{
    return QDir(applicationDir).filePath(QStringLiteral("click.wav"));
}

QString soundModulePath(const QString &applicationDir)
{
    return QDir(applicationDir).filePath(QString::fromUtf16(soundModuleName));
}

// The loaded sound module and the sound prepared on it.
struct ClickSound::Device {
    QLibrary library;
    decltype(&quorvi_sound_open) open = nullptr;
    decltype(&quorvi_sound_play) play = nullptr;
    decltype(&quorvi_sound_close) close = nullptr;
    void *sound = nullptr;

    ~Device()
    {
        if (sound)
            close(sound);
    }
};

std::optional<std::chrono::milliseconds> waveDuration(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;

    quint32 byteRate = 0;
    bool pcm = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = readU32(file, at + 4);
        const qsizetype body = at + 8;
        if (size > quint32(file.size() - body))
            return std::nullopt; // truncated
        if (id == "fmt " && size >= 16) {
            const quint16 format = readU16(file, body);
            const quint16 channels = readU16(file, body + 2);
            const quint16 bits = readU16(file, body + 14);
            byteRate = readU32(file, body + 8);
            pcm = format == 1 && channels >= 1 && (bits == 8 || bits == 16 || bits == 32);
        } else if (id == "data") {
            if (!pcm || byteRate == 0 || size == 0)
                return std::nullopt;
            // rounded up, so that waiting this long always covers the last sample
            return std::chrono::milliseconds((quint64(size) * 1000 + byteRate - 1) / byteRate);
        }
        at = body + size + (size & 1); // chunks are padded to even lengths
    }
    return std::nullopt;
}

ClickSound::ClickSound(QString filePath, Output output, std::function<void()> defaultSound,
                       QString soundModule)
    : m_filePath(std::move(filePath)), m_output(output), m_defaultSound(std::move(defaultSound)),
      m_soundModule(std::move(soundModule))
{
    if (!m_defaultSound)
        m_defaultSound = [] { QApplication::beep(); };
    if (m_soundModule.isEmpty())
        m_soundModule = soundModulePath(QCoreApplication::applicationDirPath());
}

ClickSound::~ClickSound() = default;

ClickSound::Result ClickSound::play()
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return playDefaultSound();
    const auto duration = waveDuration(file.read(1 << 20));
    if (!duration)
        return playDefaultSound();
    if (m_output == Output::None)
        return Result::PlayedFile;
    return playOnDevice(*duration) ? Result::PlayedFile : playDefaultSound();
}

bool ClickSound::playOnDevice(std::chrono::milliseconds duration)
{
    if (!m_device) {
        m_device = std::make_unique<Device>();
        m_device->library.setFileName(m_soundModule);
        if (m_device->library.load()) {
            m_device->open = reinterpret_cast<decltype(&quorvi_sound_open)>(
                m_device->library.resolve("quorvi_sound_open"));
            m_device->play = reinterpret_cast<decltype(&quorvi_sound_play)>(
                m_device->library.resolve("quorvi_sound_play"));
            m_device->close = reinterpret_cast<decltype(&quorvi_sound_close)>(
                m_device->library.resolve("quorvi_sound_close"));
        }
    }
    Device &device = *m_device;
    if (!device.open || !device.play || !device.close)
        return false;
    if (!device.sound) // no audio output yet; one may have come since the last click
        device.sound =
            device.open(reinterpret_cast<const char16_t *>(m_filePath.constData()), int(m_filePath.size()));
    if (!device.sound)
        return false;
    return device.play(device.sound, int(duration.count()), int((duration + waitMargin).count())) != 0;
}

ClickSound::Result ClickSound::playDefaultSound()
{
    m_defaultSound();
    return Result::DefaultSound;
}
