/*
 * Both ways to pour show a hint, attach a gesture to the vessel and give it a `pourTimeGetter`.
 * Through that getter the gesture learns how long to stay tipped, and the caller learns that the
 * pour has begun.
 */
#include "dishes/common/Pouring.h"

#include "food_module/component/FDComponentDragToPour.h"
#include "food_module/services/FDTipsManager.h"

namespace lantern {
namespace {

// Wraps the caller's start signal in the getter: being asked for the time runs `pour` first and
// then answers with the seconds.
Callback<double()> pouringFor(double seconds, Callback<> pour)
{
    return [seconds, pour = std::move(pour)] {
        pour();
        return seconds;
    };
}

} // namespace

void awaitTiltToPour(Node* hintParent, Node* vessel, double angle, double seconds, Callback<> pour)
{
    // The vessel's world position is converted into the hint parent's space. The last argument is
    // true for a negative angle, which tips to the left.
    tips().showAccelarateTip(hintParent, hintParent->toLocal(vessel->worldPosition()), angle < 0);
    auto* gesture = vessel->attach(FDComponentPour::create());
    gesture->beginAccelerate(angle);
    gesture->pourTimeGetter = pouringFor(seconds, std::move(pour));
}

void awaitDragToPour(Node* scene, Node* vessel, const PourSpot& spot, double seconds, Callback<> pour)
{
    tips().showMoveTip(scene, vessel->worldPosition(), spot.hintEnd);
    auto* gesture = vessel->attach(FDComponentDragToPour::create(spot.position, spot.angle));
    if (spot.angle > 0)
        gesture->onArrived = [vessel] { tips().showAccelarateTip(vessel, {}, false); };
    gesture->pourTimeGetter = pouringFor(seconds, std::move(pour));
}

} // namespace lantern
