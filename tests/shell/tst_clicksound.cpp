/*
 * Tests where the click sound is looked for, how long a wave file lasts or whether it can be
 * played at all, and when the click falls back to the default sound. A small builder writes RIFF
 * wave files in memory with any rate, sample size, channel count and format tag, so each case can
 * be exact or broken on purpose. Fallbacks are counted through a callback handed to ClickSound.
 * The sound module tests load the module from the program directory and check that play returns
 * within two seconds whether or not a module or device is there.
 */
#include "shell/clicksound.h"
#include "shell/sound/soundmodule.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace
{

// RIFF fields are little-endian, so values are written that way whatever the machine's byte order.
void appendU32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void appendU16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

// A wave file of silence: `format` 1 is PCM.
QByteArray wave(int rate, int bits, int channels, int frames, quint16 format = 1)
{
    // Bytes per frame: 16-bit mono gives 2, 16-bit stereo gives 4, 8-bit mono gives 1.
    const int blockAlign = channels * bits / 8;
    QByteArray fmt;
    appendU16(fmt, format);
    appendU16(fmt, quint16(channels));
    appendU32(fmt, quint32(rate));
    // The byte rate is the frame rate times the block size, for example 22050 × 2 = 44100.
    appendU32(fmt, quint32(rate * blockAlign));
    appendU16(fmt, quint16(blockAlign));
    appendU16(fmt, quint16(bits));
    const QByteArray data(frames * blockAlign, '\0');

    QByteArray file("RIFF");
    // The RIFF size counts everything after its own field: "WAVE" (4), the fmt header (8) and body
    // (16), the data header (8) and the samples.
    appendU32(file, quint32(4 + 8 + fmt.size() + 8 + data.size()));
    file += "WAVEfmt ";
    appendU32(file, quint32(fmt.size()));
    file += fmt;
    file += "data";
    appendU32(file, quint32(data.size()));
    file += data;
    return file;
}

} // namespace

class ClickSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void lookedForInTheProgramsDirectory()
    {
        QCOMPARE(clickSoundPath(QStringLiteral("/opt/quorvi/bin")),
                 QStringLiteral("/opt/quorvi/bin/click.wav"));
    }

    void waveDuration_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("milliseconds"); // -1: not playable

        // 662 frames at 22050 Hz last about 30.02 ms, and the expected 31 shows that the duration
        // is rounded up.
        QTest::newRow("30 ms mono 16-bit at 22050 Hz") << wave(22050, 16, 1, 662) << 31;
        QTest::newRow("one second stereo 16-bit at 44100 Hz") << wave(44100, 16, 2, 44100) << 1000;
        // One frame at 8000 Hz lasts 0.125 ms, which rounds up to 1.
        QTest::newRow("8-bit, rounded up to cover the last sample") << wave(8000, 8, 1, 1) << 1;
        QTest::newRow("compressed format, not PCM") << wave(22050, 16, 1, 662, 2) << -1;
        QTest::newRow("no samples") << wave(22050, 16, 1, 0) << -1;
        // 200 bytes cut the file inside its samples: the header takes 44 bytes, and the data chunk
        // claims 662 × 2 = 1324.
        QTest::newRow("truncated data chunk") << wave(22050, 16, 1, 662).left(200) << -1;
        QTest::newRow("not a wave file") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16) << -1;
        QTest::newRow("text file") << QByteArray("click") << -1;
        QTest::newRow("empty file") << QByteArray() << -1;
    }

    void waveDuration()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, milliseconds);
        // The leading :: reaches the free function and not this slot of the same name.
        const auto duration = ::waveDuration(file);
        if (milliseconds < 0)
            QVERIFY(!duration);
        else
            QCOMPARE(duration.value_or(std::chrono::milliseconds(-1)).count(), milliseconds);
    }

    void fallsBackToTheDefaultSound_data()
    {
        QTest::addColumn<QByteArray>("contents"); // null: no file at all
        QTest::addColumn<bool>("defaultSound");

        // A null QByteArray means no file is written at all. An empty but non-null one would write
        // an empty file.
        QTest::newRow("file missing") << QByteArray() << true;
        QTest::newRow("file is not a wave") << QByteArray("not a sound") << true;
        QTest::newRow("playable file") << wave(22050, 16, 1, 662) << false;
    }

    void fallsBackToTheDefaultSound()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, defaultSound);
        QTemporaryDir dir;
        const QString path = clickSoundPath(dir.path());
        if (!contents.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }

        int beeps = 0;
        // The callback stands in for the default sound and counts how often it is used.
        ClickSound click(path, ClickSound::Output::None, [&beeps] { ++beeps; });
        QCOMPARE(click.play(),
                 defaultSound ? ClickSound::Result::DefaultSound : ClickSound::Result::PlayedFile);
        QCOMPARE(beeps, defaultSound ? 1 : 0);
    }

    void soundModuleOffersItsFunctions()
    {
        // The module is loaded from the built program's directory, and its three entry points must
        // resolve by name.
        QLibrary module(soundModulePath(QStringLiteral(QUORVI_PROGRAM_DIR)));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        QVERIFY(module.resolve("quorvi_sound_open"));
        QVERIFY(module.resolve("quorvi_sound_play"));
        QVERIFY(module.resolve("quorvi_sound_close"));
    }

    // Without the sound module, and on a machine without a sound device, the click falls
    // back to the default sound; with one it plays. Either way play() returns, and soon:
    // it never waits for a device that is not there.
    void audioDeviceNeverHangs_data()
    {
        QTest::addColumn<QString>("soundModule");
        QTest::newRow("sound module beside the program")
            << soundModulePath(QStringLiteral(QUORVI_PROGRAM_DIR));
        QTest::newRow("sound module missing") << soundModulePath(QStringLiteral("/nonexistent"));
    }

    void audioDeviceNeverHangs()
    {
        QFETCH(QString, soundModule);
        QTemporaryDir dir;
        const QString path = clickSoundPath(dir.path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wave(22050, 16, 1, 662));
        file.close();

        int beeps = 0;
        ClickSound click(
            path, ClickSound::Output::AudioDevice, [&beeps] { ++beeps; }, soundModule);
        for (int attempt = 0; attempt < 2; ++attempt) { // the second reuses the loaded sound
            const int beepsBefore = beeps;
            QElapsedTimer timer;
            timer.start();
            const ClickSound::Result result = click.play();
            // Each play must return within 2000 ms; on failure the elapsed time is printed.
            QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
            // Whatever the result, the default sound is used exactly when play reports it: once
            // per attempt, or not at all.
            QCOMPARE(beeps - beepsBefore, result == ClickSound::Result::DefaultSound ? 1 : 0);
            // Only with the module missing is the outcome fixed. With the module present, it
            // depends on whether the machine has a sound device.
            if (soundModule.startsWith(u"/nonexistent"))
                QCOMPARE(result, ClickSound::Result::DefaultSound);
        }
    }
};

QTEST_MAIN(ClickSoundTest)
#include "tst_clicksound.moc"
