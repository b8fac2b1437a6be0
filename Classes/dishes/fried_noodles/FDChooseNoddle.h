// The second step of the fried noodles: the child picks one of five kinds and confirms it with the OK mark; it drops
// into the boiling pot and cooks by itself.
#pragma once

#include "dishes/common/LoopSound.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDNodeCycleScroll;
class FDNodeProgress;
class NoodleCooker;
class Widget;

class FDChooseNoddle : public FDBaseScene {
public:
    static Ref<FDChooseNoddle> create();
    bool init() override;

private:
    void showCooker();
    void showChoices();
    void pick(Widget& item);
    void markPick(Widget& item);
    void confirm(const Widget& item);
    void dropIntoPot(const Widget& item);
    void showNoodlesInPot();
    void cook();
    void startBar();
    void finishCooking();

    Ref<NoodleCooker> cooker_;
    Weak<FDNodeCycleScroll> strip_;
    Weak<FDNodeProgress> bar_;
    LoopSound boiling_{"friednoodles_water_boiled"};
};

} // namespace lantern
