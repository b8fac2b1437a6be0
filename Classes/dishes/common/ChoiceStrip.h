// The strip from which the child picks one of five kinds of rice or noodles. The scene's content layer owns it.
#pragma once

#include "food_module/node/FDNodeCycleScroll.h"

namespace lantern {

class FDBaseScene;

struct ChoiceStrip {
    /// Of the pictures 0 to 4. An item's tag is its picture's number.
    std::string_view pictureFormat;
    Vec2 position;
    double pitch = 0;
    /// How far the items glide to the right as the strip appears.
    double glide = 0;
};

FDNodeCycleScroll* glideInChoices(FDBaseScene* scene, const ChoiceStrip& choices);

} // namespace lantern
