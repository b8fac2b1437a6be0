// What both story screens share: once the story has been seen, in this run or an earlier one, it can be skipped.
#pragma once

#include "engine/scene/Layer.h"

namespace lantern {

void rememberStoryWasSeen();
/// The button silences the story and opens the street.
void addSkipButtonIfStoryWasSeen(Layer& screen);

} // namespace lantern
