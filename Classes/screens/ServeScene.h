// The counter. The current customer walks in, is handed the dish and leaves three hearts for the child to tap into a
// box; then the same customer comes back for more, until the child presses next.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDComponentTouchMoveToPosition;
class Skeleton;

/// The first heart of a run gets a hint.
inline bool serveTipPending = true;

class ServeScene : public FDBaseScene {
public:
    /// The picture of the dish to serve. If there is none, fried rice stands in.
    static inline std::string foodFile;

    static Ref<ServeScene> create();
    bool init() override;

    /// Brings the customer in to be handed a fresh plate.
    void showNpc();
    /// The customer has taken the dish and leaves three hearts for the box.
    void showStar();

private:
    void addPlate();
    void greet();
    void handOver();
    void putPlateInHand();
    void seeOff();

    void landHeart(Sprite* heart);
    void collectHeart(Sprite* heart);
    void shakeBox();
    void countHeart();
    void serveAgainWhenDone();

    /// None between its leaving and the next serving.
    Ref<Skeleton> npc_;
    int heartsCollected_ = 0;
    Ref<Sprite> plate_;
    Ref<FDComponentTouchMoveToPosition> plateDrag_;
    Ref<Sprite> box_;
};

} // namespace lantern
