// How long the fraction walk behind CFrac2 takes at its worst. Not a test: run it
// by hand (build/fractionwalk_bench). It times the known hard values and a seeded
// sample of a few hundred thousand others once each, then times the slowest ones
// again, many calls at a time, and prints them in microseconds per call.

#include "engines/fractionwalk.h"

#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr double largest = std::numeric_limits<qint32>::max();

struct Timed {
    double value;
    double micros;
};

// Microseconds per call, the best of a few rounds of `calls` calls.
double microsPerCall(double value, int calls)
{
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 5; ++round) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i) {
            const fractionwalk::Fraction f = fractionwalk::walkTowards(value);
            // Keep the call from being optimised away.
            if (f.denominator == 0)
                std::printf("?");
        }
        const std::chrono::duration<double, std::micro> took = Clock::now() - start;
        best = std::min(best, took.count() / calls);
    }
    return best;
}

std::vector<double> candidates()
{
    std::vector<double> values = {
        1.00000000002,
        0.99999999998,
        1073741823.7,
        3.14159265358979,
        2147483646.6,
        100000.3,
        12345678.9,
        4.7e-10,
        5e-10,
        1.4142135623731,
        2.71828182845905,
        0.577215664901533,
        1.61803398874989,
        0.618033988749895,
        1e-9,
        1.0 / 3.0,
        0.333,
        3.14159,
        2147483647.0,
        1.0 / largest,
    };
    QRandomGenerator random(20240615);
    for (int i = 0; i < 100000; ++i) {
        // Magnitudes spread evenly over the walk's whole range, 2^-31 to 2^31.
        values.push_back(std::ldexp(1.0 + random.generateDouble(), random.bounded(-31, 31)));
        // Simple fractions moved by a little more or less than the tolerance.
        const double fraction = double(random.bounded(1, 100000)) / double(random.bounded(1, 100000));
        values.push_back(fraction + fractionwalk::tolerance * (random.generateDouble() * 4 - 2));
        // Just off a whole number or its inverse, where the walk zigzags.
        const double whole = double(random.bounded(1, 1000));
        const double off = (random.generateDouble() * 10 - 5) * 1e-11;
        values.push_back(whole + off);
        values.push_back(1 / whole + off);
        // A whole number plus the golden section: every run of the tree has length
        // one, the most runs there can be, and the walk stops at the bound.
        const double golden = 0.618033988749895;
        const double large = double(random.bounded(1000, 1000000));
        values.push_back(large + golden);
        values.push_back(1 / (large + golden));
    }
    return values;
}

} // namespace

int main()
{
    std::vector<Timed> timed;
    for (double value : candidates()) {
        if (value > 0 && value <= largest)
            timed.push_back({value, microsPerCall(value, 1)});
    }
    std::sort(timed.begin(), timed.end(), [](const Timed &a, const Timed &b) { return a.micros > b.micros; });
    std::vector<double> perCall;
    for (const Timed &t : timed)
        perCall.push_back(t.micros);
    const double median = perCall[perCall.size() / 2];

    timed.resize(std::min<std::size_t>(timed.size(), 40));
    for (Timed &t : timed)
        t.micros = microsPerCall(t.value, 200);
    std::sort(timed.begin(), timed.end(), [](const Timed &a, const Timed &b) { return a.micros > b.micros; });

    std::printf("%zu values timed, median %.2f us per call; the slowest:\n", perCall.size(), median);
    for (std::size_t i = 0; i < 5 && i < timed.size(); ++i) {
        const fractionwalk::Fraction f = fractionwalk::walkTowards(timed[i].value);
        std::printf("  %.17g -> %d/%d: %.2f us\n", timed[i].value, f.numerator, f.denominator,
                    timed[i].micros);
    }
    return 0;
}
