// The slow swing of things that hang: the signs of the serve-or-eat choice and the decorations of the story.
#pragma once

#include "engine/action/Actions.h"

namespace lantern {

/// For ever, first to one side and then to the other. The way out and the way back each take the given time.
inline Action swaying(double degrees, double seconds)
{
    const auto outAndBack = [seconds](double angle) {
        return sequence(rotateTo(seconds, angle), delay(0.1), rotateTo(seconds, 0));
    };
    return forever(sequence(outAndBack(-degrees), outAndBack(degrees)));
}

} // namespace lantern
