// The second step of the fortune cookies: the child rolls the ball of dough, in five stages, into a thin sheet.
#pragma once

#include "engine/render/Texture.h"
#include "food_module/layer/FDBaseScene.h"

#include <vector>

namespace lantern {

class FDComponentMix;

class FCRollDough : public FDBaseScene {
public:
    static Ref<FCRollDough> create();

    bool init() override;

private:
    void awaitRolling();
    void flatten();
    void finish();
    void unpackNextPictures();

    Weak<Sprite> pin_;
    Weak<FDComponentMix> mix_;
    Ref<Sprite> flour_;
    Ref<Sprite> dough_;
    /// The dough's parent does the wobbling, so that holding it still does not hold up the dough's cross-fade.
    Ref<Node> wobbler_;
    /// The number of the next pictures of flour and dough.
    int rollIndex_ = 2;
    /// Those of the next stage, unpacked while the child rolls, so that the frame which shows them need not wait.
    std::vector<Ref<Texture>> nextPictures_;
};

} // namespace lantern
