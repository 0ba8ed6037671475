// How long each handler of the suite takes, so that the slowest click is known. Opens
// every window that has a worked example in the real frame, as the menus do (the
// first time, then again after closing it), then runs the example: the first click
// of each step, then the median of many rounds (the entries typed anew before each
// round, untimed), and the median of the click together with the repaint that
// follows it. The Equations window also evaluates
// expressions of 100,000 characters. Handlers meant to stay within one frame at 60 Hz
// are marked where they take longer.
//
// Run by hand, not by CTest: a timing has no place among tests that must pass on any
// machine. Headless unless QT_QPA_PLATFORM says otherwise.
#include "shell/mainframe.h"
#include "suite/fonts.h"
#include "support/toplevel.h"
#include "support/workedexamples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

constexpr int rounds = 31;
constexpr double frameMs = 1000.0 / 60;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Step {
    QString action;
    QString note;
    double firstMs = 0;
    std::vector<double> handlerMs;
    std::vector<double> withRepaintMs;

    // Round 0 is the first click; the medians are taken over the later rounds.
    template <typename Handler> void time(int round, Handler handler)
    {
        QElapsedTimer timer;
        timer.start();
        handler();
        const double handlerTime = timer.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
        const double withRepaint = timer.nsecsElapsed() / 1e6;
        if (round == 0) {
            firstMs = handlerTime;
        } else {
            handlerMs.push_back(handlerTime);
            withRepaintMs.push_back(withRepaint);
        }
    }
};

void print(const QString &window, const Step &step)
{
    const double handler = median(step.handlerMs);
    const bool slow = step.firstMs > frameMs || handler > frameMs;
    std::printf("%-12s %-14s %10.3f %10.3f %12.3f  %s%s\n", qPrintable(window), qPrintable(step.action),
                step.firstMs, handler, median(step.withRepaintMs), slow ? "over 16 ms " : "",
                qPrintable(step.note));
    std::fflush(stdout);
}

void fill(QWidget *window, const WorkedExample &example)
{
    for (const auto &[field, text] : example.entries)
        putText(window, field, text);
    QCoreApplication::processEvents();
}

// The example's steps, then Clear where the window has one.
QStringList stepsOf(const QWidget *window, const WorkedExample &example)
{
    QStringList actions = example.actions;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        if (button->text() == u"Clear")
            actions << button->objectName();
    }
    return actions;
}

void timeExample(QWidget *window, const WorkedExample &example)
{
    const QStringList actions = stepsOf(window, example);
    std::vector<Step> steps;
    for (const QString &action : actions)
        steps.push_back({action, {}, 0, {}, {}});

    for (int round = 0; round <= rounds; ++round) {
        fill(window, example);
        for (Step &step : steps)
            step.time(round, [&] { press(window, step.action); });
    }
    for (const Step &step : steps)
        print(example.window, step);
}

// About 100,000 characters of arithmetic: groups of groups of groups, each within the
// evaluator's 100 cells, padded with blanks (which the evaluator drops first).
QString groupedExpression(qsizetype length)
{
    const auto group = [](const QString &part, int copies) -> QString {
        return u"("_s + QStringList(copies, part).join(u'+') + u")"_s;
    };
    const QString inner = u"(1.5*2-3/4+5E2)"_s;
    const QString outer = group(group(inner, 40), 10);
    QString text = QStringList(15, outer).join(u'+');
    text += QString(length - text.size(), u' ');
    return text;
}

void timeExpressions(QWidget *window)
{
    auto *entry = window->findChild<QLineEdit *>(u"Text1"_s);
    const struct {
        const char *name;
        QString text;
    } expressions[] = {
        {"grouped arithmetic", groupedExpression(100000)},
        {"one number", QString(100000, u'7')},
        {"nested groups", QString(49999, u'(') + u"12"_s + QString(49999, u')')},
    };
    for (const auto &expression : expressions) {
        entry->setText(expression.text);
        Step step{u"cmdExec"_s, {}, 0, {}, {}};
        for (int round = 0; round <= rounds; ++round)
            step.time(round, [&] { press(window, step.action); });
        const QString answer = window->findChild<QLabel *>(u"Label3"_s)->text();
        step.note = QString::fromLatin1(expression.name) + u", "_s + QString::number(entry->text().size()) +
                    u" characters in the field: \""_s + answer + u'"';
        print(window->objectName(), step);
    }
}

QWidget *openWindow(const MainFrame &frame, const QString &name)
{
    if (auto *window = frame.findChild<QWidget *>(name))
        return window;
    return openTopLevelWindow(name);
}

// Opening from a menu: the first time, and the median of opening it again after
// closing it (which discards it, so that each opening creates it anew).
void timeOpening(MainFrame &frame, const QString &name)
{
    Step step{u"(open)"_s, {}, 0, {}, {}};
    for (int round = 0; round <= rounds; ++round) {
        if (round > 0) {
            QWidget *window = openWindow(frame, name);
            if (auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
                subWindow->close();
            else
                window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        step.time(round, [&] { frame.openWindow(name); });
    }
    print(name, step);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerFontSubstitutes();
    QApplication::setFont(QFont(u"MS Sans Serif"_s, 9));

    FrameSetup setup = FrameSetup::forApplication(QLocale(QLocale::English, QLocale::UnitedStates));
    setup.soundOutput = ClickSound::Output::None;
    MainFrame frame(std::move(setup));
    frame.showCentred();
    QCoreApplication::processEvents();

    std::printf("times in ms; median of %d rounds; \"+repaint\": the click and the repaint after it\n",
                rounds);
    std::printf("%-12s %-14s %10s %10s %12s\n", "window", "handler", "first", "median", "+repaint");
    for (const WorkedExample &example : workedExamples()) {
        timeOpening(frame, example.window);
        QWidget *window = openWindow(frame, example.window);
        if (!window) {
            std::printf("%s did not open\n", qPrintable(example.window));
            return 1;
        }
        timeExample(window, example);
        if (example.window == u"frmEvalTest")
            timeExpressions(window);
    }
    return 0;
}
