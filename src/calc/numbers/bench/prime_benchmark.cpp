// How long the prime test's answer takes, from the entry text to the answer text,
// for every number the window accepts; prints the slowest. Each number is timed as
// the best of a few batches, so that a stray interruption does not count as its cost.
#include "calc/numbers/primetest.h"

#include <QString>

#include <chrono>
#include <cstdio>

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr int batches = 3;
    constexpr int callsPerBatch = 50;

    int worstNumber = 0;
    double worstNanoseconds = 0;
    qsizetype answerLengths = 0; // used, so the calls cannot be optimised away
    for (int n = -32768; n <= 32767; ++n) {
        const QString entry = QString::number(n);
        double best = 0;
        for (int batch = 0; batch < batches; ++batch) {
            const Clock::time_point start = Clock::now();
            for (int call = 0; call < callsPerBatch; ++call)
                answerLengths += testPrime(entry).writes.constFirst().text.size();
            const double perCall =
                std::chrono::duration<double, std::nano>(Clock::now() - start).count() / callsPerBatch;
            if (batch == 0 || perCall < best)
                best = perCall;
        }
        if (best > worstNanoseconds) {
            worstNanoseconds = best;
            worstNumber = n;
        }
    }
    std::printf(
        "slowest answer: %d, %.2f microseconds (best of %d batches of %d calls; %lld answer characters)\n",
        worstNumber, worstNanoseconds / 1000, batches, callsPerBatch, static_cast<long long>(answerLengths));
    return 0;
}
