// Drinking through a straw: while a finger is held on the cup, the liquid's picture sinks inside the shape of a mask.
// Lifting the finger ends the sip; the scene allows the next one with `startDrink`. The enabled switch has no effect.
#pragma once

#include "engine/core/Timer.h"
#include "engine/input/Listeners.h"
#include "food_module/component/FDComponentBase.h"

#include <optional>

namespace lantern {

class ClippingNode;
class Sprite;

class FDComponentDrink : public FDComponentBase {
public:
    /// The mask is the cup's inner shape; it and the liquid are drawn about the owner's origin.
    static Ref<FDComponentDrink> create(const Ref<Sprite>& mask);
    FDComponentDrink();
    bool init(const Ref<Sprite>& mask);

    /// Each `onDrinkStart` is followed by one of the other two.
    Callback<> onDrinkStart;
    Callback<> onDrinkStop;
    Callback<> onDrinkFinish;

    void setDrinkSprite(const Ref<Sprite>& liquid);
    /// Waits for a finger or, in the automatic mode, drinks at once.
    virtual void startDrink();
    virtual void stopDrink();
    void setEnableAutoDrink(bool automatic);
    /// Stops a sip in progress and fills the cup again. Call `startDrink` afterwards.
    void reset();

    /// Points for each sixtieth of a second.
    virtual double getDrinkSpeed() const { return drinkSpeed_; }
    virtual void setDrinkSpeed(double speed) { drinkSpeed_ = speed; }
    /// Where in the world a touch must begin.
    virtual Rect getTriggerDrinkArea() const { return triggerDrinkArea_; }
    virtual void setTriggerDrinkArea(const Rect& area) { triggerDrinkArea_ = area; }
    /// How long the finger must stay before the liquid sinks.
    virtual double getTriggerDrinkTime() const { return triggerDrinkTime_; }
    virtual void setTriggerDrinkTime(double seconds) { triggerDrinkTime_ = seconds; }
    /// The cup is empty once the liquid's y is below minus this height.
    virtual double getFinishDrinkHeight() const { return finishDrinkHeight_; }
    virtual void setFinishDrinkHeight(double height) { finishDrinkHeight_ = height; }

protected:
    void onAttach() override;
    void onDetach() override;

private:
    void addTouchListener();
    void removeTouchListener();
    bool press(const Touch& touch);
    void release(const Touch& touch);
    void drinkTimer(double seconds);
    void beginSip();
    void sink();
    void finish();

    Timer timer_;
    Ref<Sprite> mask_;
    Ref<Sprite> drinkSprite_;
    Ref<ClippingNode> clippingNode_;
    Ref<TouchListener> touchListener_;
    double drinkSpeed_ = 1;
    Rect triggerDrinkArea_;
    double triggerDrinkTime_ = 0.2;
    double finishDrinkHeight_ = 0;
    Vec2 drinkSpriteStartPosition_;
    std::optional<int> finger_;
    double heldTime_ = 0;
    bool isDrinking_ = false;
    bool isFinished_ = false;
    bool autoDrink_ = false;
};

} // namespace lantern
