// Cooking the rice: the child opens the cooker, pours in rice and water, presses its two buttons, waits for the bar
// to fill, and scoops the cooked rice into a bowl.
#pragma once

#include "dishes/common/LoopSound.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDNodeBowl;
class FDNodeProgress;
class Layout;
class RiceSpoon;

class FRCookRice : public FDBaseScene {
public:
    static Ref<FRCookRice> create();
    bool init() override;

private:
    void showCooker();
    void openLid();
    void showRiceBowl();
    void pourRice();
    void finishRice(Node* grains);
    void showWaterBowl();
    void pourWater(Node* cup);
    void finishWater(Node* cup, Node* flow);
    void closeLid();
    void readyToCook();
    void selectRice();
    void switchOn();
    void cook();
    void switchOff();
    void readyToTakeRice();
    void makeRoomForBowl();
    void showSpoon();
    void readyToScoopRice(RiceSpoon* spoon);
    void finishScooping(RiceSpoon* spoon);

    void slideInToPour(Node* vessel, Vec2 place, double angle, Callback<> pour);
    void awaitButton(std::string_view name, Callback<> onPressed);

    Ref<Layout> riceCooker_;
    Ref<Node> closedLid_;
    Ref<Node> openLid_;
    Weak<Sprite> cookerRice_;
    Weak<Node> cookerWater_;
    Ref<Sprite> cookedRice_;
    Weak<FDNodeBowl> riceBowl_;
    Ref<FDNodeBowl> cookedRiceBowl_;
    Weak<FDNodeProgress> bar_;
    int riceIndex_ = 1;
    LoopSound pouringRice_{"friedrice_cleanedrice_pour"};
    LoopSound pouringWater_{"friedrice_water_pour"};
    LoopSound cooking_{"friedrice_riceoven_runing"};
};

} // namespace lantern
