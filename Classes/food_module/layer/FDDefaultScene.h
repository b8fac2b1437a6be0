// The first screen: the maker's logo with its jingle, which gives way to the home screen after five seconds.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDDefaultScene : public FDBaseScene {
public:
    static Ref<FDDefaultScene> create();
    bool init() override;
};

} // namespace lantern
