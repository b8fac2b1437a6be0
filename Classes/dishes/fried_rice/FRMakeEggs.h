// Beating the eggs: the child carries three eggs to the bowl, cracks each with a tap, and whisks them.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDComponentMix;
class FDNodeBowl;
class Layout;

class FRMakeEggs : public FDBaseScene {
public:
    static Ref<FRMakeEggs> create();
    bool init() override;

private:
    void showBowl();
    void showEggBox();
    void unpackEggs();
    void holdOverBowl(Sprite* egg);
    void awaitCrack(Sprite* egg);
    void crack(Sprite* egg);
    void emptyShell(Sprite* egg);
    void finishEgg();
    void clearEggBox();
    void showSpoon();
    void awaitBeating();
    void finishBeat();
    void finishBeating();

    Ref<FDNodeBowl> eggBowl_;
    Weak<Layout> eggBox_;
    /// Those that hang over the bowl uncracked. All three can, one in front of the other.
    std::vector<Ref<Sprite>> waitingEggs_;
    /// Only the first egg shows how to carry it.
    bool showEggTip_ = true;
    int crackedEggs_ = 0;
    Ref<Sprite> mixture_;
    Weak<Sprite> whisk_;
    Weak<FDComponentMix> beating_;
    int beatStage_ = 0;
};

} // namespace lantern
