#include "dishes/common/Pouring.h"

#include "food_module/services/FDTipsManager.h"

namespace lantern {

FDComponentDragToPour* awaitDragToPour(Node* scene, Node* vessel, const PourSpot& spot, double seconds, Callback<> pour)
{
    tips().showMoveTip(scene, vessel->worldPosition(), spot.hintEnd);
    auto* gesture = vessel->attach(FDComponentDragToPour::create(spot.position, spot.angle));
    if (spot.angle > 0)
        gesture->onArrived = [vessel] { tips().showAccelarateTip(vessel, {}, false); };
    gesture->pourTimeGetter = [seconds, pour = std::move(pour)] {
        pour();
        return seconds;
    };
    return gesture;
}

} // namespace lantern
