#include "unitwalk.h"

#include "support/unitfractionwalk.h"

std::optional<fractionwalk::Fraction> oneUnitWalk(double value, qint64 maxSteps)
{
    return unitWalk(value, maxSteps);
}
