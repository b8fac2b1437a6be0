// The second step of the sweet and sour chicken: the pieces go into a pot, flour goes over them, and the child coats
// them by shaking the device or tapping the pot. The coating pauses when a shake ends, and its time adds up.
#pragma once

#include "dishes/common/LoopSound.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDComponentAccelerateShake;
class FDComponentTouchClick;
class FDNodeContentSpoon;

class SCMix : public FDBaseScene {
public:
    static Ref<SCMix> create() { return make<SCMix>(); }
    bool init() override;

private:
    void awaitChicken();
    void dropChickenIn();

    void bringFlour();
    void awaitFlour();
    void heapFlour();

    void prepareCoating();
    void awaitShake();
    void setCoating(bool running);
    void finishCoating();

    LoopSound rattle_{"sweetandsourchicken_bigbowl_shake"};
    Ref<Sprite> board_;
    Ref<Sprite> chicken_;
    Ref<Sprite> pot_;
    Ref<Sprite> flourBowl_;
    Ref<FDNodeContentSpoon> spoon_;
    Ref<Sprite> flourCloud_;
    Ref<Sprite> flourHeap_;
    Ref<FDComponentTouchClick> tap_;
    Ref<FDComponentAccelerateShake> shake_;
};

} // namespace lantern
