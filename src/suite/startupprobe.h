#pragma once

// Start-up measurement hook for scripts/measure-startup.sh. When the environment
// variable QUORVI_STARTUP_PROBE is set, the moment the window is first exposed
// (mapped and ready to draw) is printed to standard output as microseconds since
// the epoch, so that the script can subtract its own launch time. Nothing else
// changes: the program keeps running as usual.

#include <QEvent>
#include <QObject>
#include <QWindow>
#include <chrono>
#include <cstdio>

class StartupProbe : public QObject
{
public:
    static void attachIfRequested(QWindow *window)
    {
        if (window && qEnvironmentVariableIsSet("QUORVI_STARTUP_PROBE"))
            window->installEventFilter(new StartupProbe(window));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf(
                "mapped %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            std::fflush(stdout);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    explicit StartupProbe(QObject *parent) : QObject(parent) {}
};
