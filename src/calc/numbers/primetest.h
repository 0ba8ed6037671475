#pragma once

#include "core/computation.h"
#include "core/numbers/reading.h"
#include "core/numbers/regionalsettings.h"

#include <QString>
#include <optional>

// The whole number the prime test works on: the value rounded to the nearest whole
// number, halves to the even one (2.5 -> 2, 3.5 -> 4), if that fits in a signed
// 16-bit number (-32768..32767); empty otherwise.
std::optional<int> toSixteenBitWhole(double value);

// True for the primes; numbers below 2 are not prime.
bool isPrime(int n);

// How the prime test reads its entry.
inline const FieldReadings primeTestFields{
    {QStringLiteral("Text1"), Reading::Lenient},
};

// Prime test: the entry (Text1) read leniently, so text without a leading number
// tests 0. Writes Label2 "prime" or "not prime", or fails when the number does not
// fit in 16 bits.
Computation testPrime(const QString &entry, const RegionalSettings &settings);
