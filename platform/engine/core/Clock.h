// The game's one source of time. The director reads it once a frame; tests put a stepped clock in its place.
#pragma once

#include "engine/core/Callback.h"

namespace lantern {

/// Answers the seconds since some fixed moment.
using Clock = Callback<double()>;

double steadySeconds();

/// Frame times add up with rounding errors; a moment this close counts as reached.
constexpr double timeTolerance = 1e-7;

} // namespace lantern
