// How long the prime test's answer takes, from the entry text to the answer text,
// for every number the window accepts; prints the slowest. A first pass times every
// number briefly; the slowest few are then timed again at length, since on a busy
// machine a brief timing is as likely to catch an interruption as the number's cost.
// Each timing is the best of several batches for the same reason.
#include "calc/numbers/primetest.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

constexpr int callsPerBatch = 20;
qsizetype answerCharacters = 0; // used, so the calls cannot be optimised away
const RegionalSettings settings =
    RegionalSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));

// Nanoseconds per answer for n: the fastest of `batches` batches.
double timeAnswer(int n, int batches)
{
    using Clock = std::chrono::steady_clock;
    const QString entry = QString::number(n);
    double best = 0;
    for (int batch = 0; batch < batches; ++batch) {
        const Clock::time_point start = Clock::now();
        for (int call = 0; call < callsPerBatch; ++call)
            answerCharacters += testPrime(entry, settings).writes.constFirst().text.size();
        const double perCall =
            std::chrono::duration<double, std::nano>(Clock::now() - start).count() / callsPerBatch;
        if (batch == 0 || perCall < best)
            best = perCall;
    }
    return best;
}

struct Timing {
    int n;
    double nanoseconds;
};

} // namespace

int main()
{
    std::vector<Timing> timings;
    for (int n = -32768; n <= 32767; ++n)
        timings.push_back({n, timeAnswer(n, 3)});

    constexpr size_t candidates = 32;
    std::partial_sort(timings.begin(), timings.begin() + candidates, timings.end(),
                      [](const Timing &a, const Timing &b) { return a.nanoseconds > b.nanoseconds; });
    Timing slowest{0, 0};
    for (size_t i = 0; i < candidates; ++i) {
        const Timing again{timings[i].n, timeAnswer(timings[i].n, 500)};
        if (again.nanoseconds > slowest.nanoseconds)
            slowest = again;
    }

    std::printf("slowest answer: n = %d, %.2f microseconds (%lld answer characters written)\n", slowest.n,
                slowest.nanoseconds / 1000, static_cast<long long>(answerCharacters));
    return 0;
}
