// The action that leafs through pictures.
#pragma once

#include "engine/action/Action.h"

#include <string>
#include <vector>

namespace lantern {

/// Shows each picture in turn on a Sprite and leaves the last one there. The pictures are loaded at once.
Action frameAnimation(double secondsPerFrame, const std::vector<std::string>& files);

} // namespace lantern
