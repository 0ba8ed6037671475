// CFrac2's fast walk against the one-unit walk. Half the inputs are raw doubles
// (through the whole of CFrac2, whose text must be well formed); the other half
// are p/q, moved by a few units in the last place or by a fraction of the
// tolerance, so that the walks end right at its edge; p and q are below 2^11, or
// for one size class in 64 below 2^17, so that most walks are short. Where the
// fast walk ends within the tolerance in under 10^6 steps, the one-unit walk must
// end on the same fraction after exactly that many steps; where it answers a
// fraction outside the tolerance (the walk stopped at the 32-bit bound) or a
// longer walk, the one-unit walk must not end within the first 2^12 steps.

#include "fuzzing.h"

#include "engines/clsmath.h"
#include "engines/fractionwalk.h"
#include "unitwalk.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

constexpr double largest = std::numeric_limits<qint32>::max();

QString shown(fractionwalk::Fraction f)
{
    return QString::number(f.numerator) + u'/' + QString::number(f.denominator);
}

double structuredValue(Bytes &input)
{
    const std::uint8_t form = input.takeByte();
    const int how = form & 3;
    const int sizeClass = form >> 2;
    const std::uint64_t below = std::uint64_t(1) << (sizeClass == 63 ? 17 : 1 + sizeClass % 11);
    const double p = double(input.take(3) % below + 1);
    const double q = double(input.take(3) % below + 1);
    const auto shift = static_cast<std::int16_t>(input.take(2));
    double value = p / q;
    switch (how) {
    case 0: // a few units in the last place
        for (int i = 0; i < std::abs(shift % 64); ++i)
            value = std::nextafter(value, shift < 0 ? 0.0 : largest);
        break;
    case 1: // up to twice the tolerance, in steps of 1/1024 of it
        value += fractionwalk::tolerance * (shift % 2048) / 1024.0;
        break;
    case 2: // further off, where the walk goes on past p/q
        value += 1e-9 * shift;
        break;
    default:
        break;
    }
    return value;
}

void compareWalks(double value)
{
    const fractionwalk::Fraction fast = fractionwalk::walkTowards(value);
    const double distance = std::abs(double(fast.numerator) / double(fast.denominator) - value);
    const qint64 steps = qint64(fast.numerator) + fast.denominator - 2;
    const QString where = exact(value) + u": fast " + shown(fast);
    if (distance <= fractionwalk::tolerance && steps < 1000000) {
        const std::optional<fractionwalk::Fraction> unit = oneUnitWalk(value, steps);
        FUZZ_CHECK(unit && *unit == fast,
                   where + u", one unit at a time " + (unit ? shown(*unit) : u"longer"_s));
    } else {
        const std::optional<fractionwalk::Fraction> unit = oneUnitWalk(value, 1 << 12);
        FUZZ_CHECK(!unit, where + u", one unit at a time " + shown(*unit));
    }
}

} // namespace

void fuzzOne(const std::uint8_t *data, std::size_t size)
{
    Bytes input(data, size);
    if (input.takeByte() & 1) {
        const double value = structuredValue(input);
        if (value > 0 && value <= largest)
            compareWalks(value);
        return;
    }

    const double value = input.takeDouble();
    const QString text = clsMath(unitedStates()).CFrac2(value);
    static const QRegularExpression fraction(u"^-?[1-9][0-9]*/[1-9][0-9]*$"_s);
    FUZZ_CHECK(text == u"0" || text == u"#Error 5" || fraction.match(text).hasMatch(),
               exact(value) + u" gives " + text);
    // Values the 32-bit bound does not cut off before the walk starts.
    const double a = std::abs(value);
    if (a - largest <= fractionwalk::tolerance && 1.0 / largest - a <= fractionwalk::tolerance)
        compareWalks(a);
}
