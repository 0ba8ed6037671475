#pragma once

#include "engines/fractionwalk.h"

#include <optional>

// The one-unit walk of tests/support, compiled apart (see CMakeLists.txt).
std::optional<fractionwalk::Fraction> oneUnitWalk(double value, qint64 maxSteps);
