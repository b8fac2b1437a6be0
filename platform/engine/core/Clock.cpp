/*
 * Reads the steady clock, which changes to the system time do not disturb.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace lantern {

double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace lantern
