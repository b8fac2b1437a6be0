// The progress bar of a timed stage, which slides in from the left above the pot. The scene's content layer owns it.
#pragma once

#include "food_module/node/FDNodeProgress.h"

namespace lantern {

class FDBaseScene;

/// A bar that is not armed yet: see FDNodeProgress::setProgressInterval.
FDNodeProgress* slideInBar(FDBaseScene* scene, Vec2 place, Callback<> onArrived = {});

/// The bar of a stir, at its usual place. It fills in so many seconds once started, and three stars pop up on the way.
FDNodeProgress* slideInStarBar(FDBaseScene* scene, double seconds);

/// Arms a bar so that three stars pop up on it as it fills.
void armWithStars(FDNodeProgress* bar);

} // namespace lantern
