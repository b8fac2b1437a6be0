// The street of four food houses. It glides to and fro while the current customer walks along it; the child picks a
// dish by tapping its house or by carrying the customer there. The first pick counts.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class CustomScroll;
class Skeleton;

/// The street welcomes the child once in a run.
inline bool leadInVoicePending = true;

class ChooseFoodScene : public FDBaseScene {
public:
    /// The current customer, 1 to 4; see Customer.h.
    static inline int npcIndex = 1;

    static Ref<ChooseFoodScene> create();
    ~ChooseFoodScene() override;
    bool init() override;

    /// One step of the glide, sixty times a second.
    void timer(double seconds);

private:
    void addStreet();
    void addCustomer();
    void listenToStreet();
    void keepStreetInRange();
    void walk(double speed);

    void setStreetHeld(bool held);
    void tapStreet(Vec2 point);
    bool pickUpCustomer();
    void dropCustomer();
    void returnCustomer();
    /// Brings the glide and the customer's animation in line with what the fingers hold.
    void updateStroll();

    void choose();
    void sayDishName(int tag);
    void sendCustomerInto(const Sprite& house);

    bool autoScrollPaused_ = false;
    Vec2 npcDragStart_;
    std::vector<Ref<Sprite>> houses_;
    Ref<CustomScroll> street_;
    Ref<Skeleton> npc_;
    /// Points a tick: 1 on the way out, -1 on the way back.
    double scrollSpeed_ = 1;

    bool isStreetHeld_ = false;
    /// From the moment it is picked up until it is back in its place.
    bool isNpcOffPavement_ = false;
    bool isChosen_ = false;
};

} // namespace lantern
