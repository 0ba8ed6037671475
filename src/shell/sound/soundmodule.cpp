#include "shell/sound/soundmodule.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>

extern "C" {

Q_DECL_EXPORT void *quorvi_sound_open(const char16_t *path, int length)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    auto *effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf16(path, length)));
    return effect;
}

Q_DECL_EXPORT int quorvi_sound_play(void *sound, int durationMs, int limitMs)
{
    auto &effect = *static_cast<QSoundEffect *>(sound);
    QElapsedTimer elapsed;
    elapsed.start();

    // A local loop that takes no user input runs until the effect stops playing,
    // fails, or the limit passes (a stuck audio system must not hang the program).
    QEventLoop loop;
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&loop, &effect] {
        if (!effect.isPlaying())
            loop.quit();
    });
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&loop, &effect] {
        if (effect.status() == QSoundEffect::Error)
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    effect.play();
    if (!effect.isPlaying() || effect.status() == QSoundEffect::Error) {
        effect.stop();
        return 0;
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool failed = effect.status() == QSoundEffect::Error;
    effect.stop();
    if (failed)
        return 0;
    // The effect stops once the output has taken the last samples; the output's own
    // buffer still sounds for a moment, so wait out the sound's full length.
    const qint64 rest = durationMs - elapsed.elapsed();
    if (rest > 0)
        QThread::msleep(static_cast<unsigned long>(rest));
    return 1;
}

Q_DECL_EXPORT void quorvi_sound_close(void *sound)
{
    delete static_cast<QSoundEffect *>(sound);
}
}
