// The first step of the fried rice: the child picks one of five rices from a strip and scoops it into a bowl.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDNodeBowl;
class FDNodeCycleScroll;
class RiceSpoon;
class Widget;

class FRChooseRice : public FDBaseScene {
public:
    static Ref<FRChooseRice> create();
    ~FRChooseRice() override;
    bool init() override;

protected:
    void onEnter() override;

private:
    void showRices();
    void pickRice(Widget& item);
    void markRice(Widget& item);
    void confirmRice();
    void chooseRice(const Widget& item, FDNodeCycleScroll* strip);
    void takeRice();
    void showSpoon();
    void scoopRice(RiceSpoon* spoon);
    void finishScooping(RiceSpoon* spoon);

    Weak<FDNodeCycleScroll> riceScroll_;
    /// The item that carries the OK mark.
    Weak<Widget> chosenItem_;
    /// Null until the choice is handed over, and final from then on.
    Ref<Sprite> chosenRice_;
    Ref<FDNodeBowl> riceBowl_;
    int riceIndex_ = 1;
};

} // namespace lantern
