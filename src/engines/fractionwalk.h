#pragma once

#include <QtGlobal>

// The walk behind clsMath::CFrac2. From 1/1 it adds 1 to the numerator while the
// quotient is below the value and 1 to the denominator otherwise, until the
// quotient is within the tolerance of the value. Numerators and denominators are
// 32-bit: where the walk would pass 2147483647 first, it stops there and answers
// the closest fraction it passed (the first of equally close ones).
namespace fractionwalk
{

// How close the quotient must come to the value.
constexpr double tolerance = 0.00000000001;

struct Fraction {
    qint32 numerator = 1;
    qint32 denominator = 1;

    bool operator==(const Fraction &) const = default;
};

// Where the walk towards `value` ends, found without taking its steps one by one:
// at most a few hundred double divisions, the very ones the walk would make at
// the ends of its runs. `value` is positive and finite.
Fraction walkTowards(double value);

} // namespace fractionwalk
