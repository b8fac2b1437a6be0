/*
 * Swings a door picture about one of its edges. `readyToOpen` looks up the hinge, moves the anchor
 * to that edge and attaches the tap handler that plays the swing.
 */
#include "food_module/node/FDNodeDoor.h"

#include "engine/action/Actions.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/services/FDTipsManager.h"
#include "food_module/services/fdUtils.h"

namespace lantern {
namespace {

struct Hinge {
    Vec2 anchor;
    /// Half a turn that takes the free edge towards the player.
    Vec2 openSwing;
};

// Indexed by `Direction`, so the rows must keep its order: left, right, top, bottom.
constexpr Hinge hinges[] = {{{0, 0.5}, {0, -180}}, {{1, 0.5}, {0, 180}}, {{0.5, 1}, {-180, 0}}, {{0.5, 0}, {180, 0}}};
constexpr double swingSeconds = 1.2;

} // namespace

Ref<FDNodeDoor> FDNodeDoor::create(std::string_view file)
{
    return make<FDNodeDoor>(file);
}

bool FDNodeDoor::init(std::string_view file)
{
    door_ = add(Sprite::create(file), 1);
    mainNode = door_;
    return true;
}

void FDNodeDoor::readyToOpen(Direction hinge, Callback<> done)
{
    const Hinge& side = hinges[static_cast<int>(hinge)];
    tips().showClickTip(this, {});
    fdUtils::changeAnchorPoint(door_, side.anchor);
    attach(FDComponentTouchClick::create())->onClick = [this, side, done = std::move(done)](const Touch&) {
        // Shuts the door at once, so that a later tap swings it from the start; an open door would
        // already be at its target.
        door_->setSwing({});
        door_->run(sequence(swingTo(swingSeconds, side.openSwing), call(done)));
    };
}

} // namespace lantern
