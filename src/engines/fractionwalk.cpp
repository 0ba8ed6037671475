#include "engines/fractionwalk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

// Why a tree search gives the walk's answer. The walk's path hugs the line of the
// value: in each column (denominator) it climbs through the numerators below the
// value up to the first one that is not. So the first fraction it meets within the
// tolerance is the one of smallest denominator (and numerator) within it, and that
// is the first fraction that a descent of the Stern-Brocot tree meets within it.
// A value just off a simple fraction (1.00000000002) makes the walk zigzag for
// billions of steps; the descent moves its lower or upper bound a whole run at a
// time instead, and the length of a run is where the inequality that ends it first
// fails: estimated, then settled on the very double comparisons the walk makes.
//
// Where that fraction needs more than 32 bits, the walk stops at the bound, and
// its answer is the closest fraction it passed: the better of the closest fraction
// below and the closest above within 32 bits (the walk passes both), or the first
// fraction it meets that is as close, which the same descent finds.
//
// Every test here is the walk's own: the quotient of two integers below 2^31,
// rounded once to a double, compared with the value. So a fraction is below,
// within or above exactly as the walk would find it, and since rounding keeps
// order, each of these tests changes at most once along a run.

namespace fractionwalk
{
namespace
{

constexpr qint64 bound = std::numeric_limits<qint32>::max();

// p/q; the tree's right end 1/0 has q = 0 and is never divided.
struct Pair {
    qint64 p;
    qint64 q;
};

Pair plus(Pair base, qint64 k, Pair step)
{
    return {base.p + k * step.p, base.q + k * step.q};
}

bool withinBound(Pair f)
{
    return f.p <= bound && f.q <= bound;
}

class Descent
{
public:
    explicit Descent(double value) : a(value) {}

    // The walk's own arithmetic: its quotient, its test for a numerator step and
    // its distance to the value.
    double quotient(Pair f) const { return double(f.p) / double(f.q); }
    bool below(Pair f) const { return quotient(f) < a; }
    double distance(Pair f) const { return std::abs(quotient(f) - a); }

    // The first fraction of the tree at most `reach` from the value, within 32 bits.
    std::optional<Pair> firstWithin(double reach) const
    {
        const auto belowReach = [&](Pair f) { return below(f) && distance(f) > reach; };
        const auto aboveReach = [&](Pair f) { return !below(f) && distance(f) > reach; };
        Pair lower{0, 1};
        Pair upper{1, 0};
        for (;;) {
            const Pair middle = plus(lower, 1, upper);
            if (!withinBound(middle))
                return std::nullopt;
            if (!(distance(middle) > reach))
                return middle;
            if (below(middle))
                lower = plus(lower, longestRun(lower, upper, a - reach, belowReach), upper);
            else
                upper = plus(upper, longestRun(upper, lower, a + reach, aboveReach), lower);
        }
    }

    // The closest fractions within 32 bits below the value and not below it, as the
    // walk's test tells them apart; {0, 1} or {1, 0} where there is none.
    std::pair<Pair, Pair> closestEitherSide() const
    {
        const auto isBelow = [&](Pair f) { return below(f); };
        const auto notBelow = [&](Pair f) { return !below(f); };
        Pair lower{0, 1};
        Pair upper{1, 0};
        for (;;) {
            const Pair middle = plus(lower, 1, upper);
            if (!withinBound(middle))
                return {lower, upper};
            if (below(middle))
                lower = plus(lower, longestRun(lower, upper, a, isBelow), upper);
            else
                upper = plus(upper, longestRun(upper, lower, a, notBelow), lower);
        }
    }

private:
    // The largest k for which `holds` is true of base + k * step, staying within 32
    // bits. It is known true at k = 1, and once false it stays false: base + k *
    // step moves monotonically towards the step's side, and so do the walk's
    // rounded quotients. The estimate is where base + k * step reaches `target`.
    template <typename Test> qint64 longestRun(Pair base, Pair step, double target, Test holds) const
    {
        qint64 last = std::numeric_limits<qint64>::max();
        if (step.p > 0)
            last = std::min(last, (bound - base.p) / step.p);
        if (step.q > 0)
            last = std::min(last, (bound - base.q) / step.q);
        const auto at = [&](qint64 k) { return holds(plus(base, k, step)); };

        const double estimate =
            (target * double(base.q) - double(base.p)) / (double(step.p) - target * double(step.q));
        qint64 k = 1;
        if (estimate >= double(last))
            k = last;
        else if (estimate > 1)
            k = static_cast<qint64>(estimate);

        // Bracket the end of the run around the estimate by doubling strides, then
        // halve: `holds` is true at `yes` and false at `no`.
        qint64 yes = 1;
        qint64 no = last + 1;
        if (at(k)) {
            yes = k;
            for (qint64 stride = 1; yes < last; stride *= 2) {
                const qint64 next = std::min(yes + stride, last);
                if (!at(next)) {
                    no = next;
                    break;
                }
                yes = next;
            }
        } else {
            no = k;
            for (qint64 stride = 1;; stride *= 2) {
                const qint64 next = std::max<qint64>(no - stride, 1);
                if (next == 1 || at(next)) {
                    yes = next;
                    break;
                }
                no = next;
            }
        }
        while (no - yes > 1) {
            const qint64 middle = yes + (no - yes) / 2;
            (at(middle) ? yes : no) = middle;
        }
        return yes;
    }

    double a;
};

} // namespace

Fraction walkTowards(double value)
{
    const Descent descent(value);
    std::optional<Pair> found = descent.firstWithin(tolerance);
    if (!found) {
        const auto [lower, upper] = descent.closestEitherSide();
        double closest = std::numeric_limits<double>::infinity();
        if (lower.p > 0)
            closest = descent.distance(lower);
        if (upper.q > 0)
            closest = std::min(closest, descent.distance(upper));
        found = descent.firstWithin(closest);
    }
    // 1/1 is within 32 bits, so the tree always has a closest fraction.
    const Pair answer = found.value_or(Pair{1, 1});
    return {static_cast<qint32>(answer.p), static_cast<qint32>(answer.q)};
}

} // namespace fractionwalk
