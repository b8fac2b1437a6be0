// The first step of the fortune cookies: water, salt, butter and sifted flour go into the bowl, and the child stirs
// them into dough with the spoon or the electric mixer. Each stage is started by the end of the one before it.
#pragma once

#include "dishes/common/LoopSound.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDComponentMix;
class FDNodeBowl;
class FDNodeProgress;
class ParticleSystem;

class FCMixFlour : public FDBaseScene {
public:
    static Ref<FCMixFlour> create();
    ~FCMixFlour() override;

    bool init() override;

    void addFlour();
    void showSpoon();
    void showMachine();

protected:
    void onEnter() override;

private:
    struct Tool {
        std::string_view picture;
        Vec2 anchor;
        double secondsPerGoal = 0;
        /// From the bowl's bottom left corner to that of the area in which the anchor may move.
        Vec2 areaInset;
        bool hasMotor = false;
    };

    void addWater();
    void growWater();
    void addSalt();
    void addButter();
    void shiftBowl(Vec2 offset);
    void fillSieve();

    void awaitSifting();
    void startSifting();
    void pauseSifting();
    void lockSieve();
    void finishSifting();

    void chooseTool();
    void bringIn(const Tool& tool);
    void awaitStirring(const Tool& tool);
    void countStir();
    void finishStirring();

    Ref<FDNodeBowl> bowl_;
    Ref<Sprite> batter_;

    Weak<Sprite> sieve_;
    Weak<Sprite> sieveFlour_;
    Weak<Sprite> tableFlour_;
    Weak<ParticleSystem> fallingFlour_;
    ActionId jiggle_ = 0;
    LoopSound siftingSound_{"fourtunecookie_sieve_shake"};

    Weak<Sprite> tool_;
    Weak<FDComponentMix> mix_;
    Weak<FDNodeProgress> bar_;
    int stirCount_ = 0;
};

} // namespace lantern
