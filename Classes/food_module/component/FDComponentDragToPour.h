// A pour with a drag in front of it: the player first brings the container to its pouring spot, where it settles and a
// tilt hint appears.
#pragma once

#include "engine/core/Geometry.h"
#include "food_module/component/FDComponentPour.h"

namespace lantern {

class FDComponentTouchMoveToPosition;

class FDComponentDragToPour : public FDComponentPour {
public:
    /// The spot is in world space; a negative angle tips the container to the left.
    static Ref<FDComponentDragToPour> create(Vec2 pourSpot, double angle);
    FDComponentDragToPour(Vec2 pourSpot, double angle) : pourSpot_(pourSpot), pourAngle_(angle) {}

    Callback<> onDragBegan;
    /// Fires when the container has settled on the spot and the hint is up.
    Callback<> onArrived;

    /// Switches the drag too.
    void setEnabled(bool enabled) override;

protected:
    void onAttach() override;

private:
    bool pickUp();
    void settle();

    Vec2 pourSpot_;
    double pourAngle_;
    Weak<FDComponentTouchMoveToPosition> dragComponent_;
};

} // namespace lantern
