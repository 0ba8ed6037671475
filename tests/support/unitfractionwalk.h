#pragma once

#include "engines/fractionwalk.h"

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <optional>

// The walk behind CFrac2 taken literally, one unit of numerator or denominator per
// step: the yardstick that the fast walk must match exactly. Empty when it would
// take more than `maxSteps` steps.
inline std::optional<fractionwalk::Fraction> unitWalk(double value, qint64 maxSteps)
{
    constexpr qint32 largest = std::numeric_limits<qint32>::max();
    qint32 numerator = 1;
    qint32 denominator = 1;
    double q = 1;
    double error = std::abs(q - value);
    fractionwalk::Fraction best{numerator, denominator};
    double bestError = error;
    for (qint64 steps = 0; error > fractionwalk::tolerance; ++steps) {
        if (steps == maxSteps)
            return std::nullopt;
        if (q < value) {
            if (numerator == largest)
                break;
            ++numerator;
        } else {
            if (denominator == largest)
                break;
            ++denominator;
        }
        q = double(numerator) / double(denominator);
        error = std::abs(q - value);
        if (error < bestError) {
            bestError = error;
            best = {numerator, denominator};
        }
    }
    return best;
}
