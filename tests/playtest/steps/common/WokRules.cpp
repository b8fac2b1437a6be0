#include "playtest/steps/common/WokRules.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "food_module/component/FDComponentAccelerateRotate.h"
#include "food_module/component/FDComponentMix.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/layer/FDBaseScene.h"
#include "food_module/node/FDNodeCycleScroll.h"

#include <algorithm>

namespace lantern {
namespace {

void carryToItsSpot(ScriptedPlayer& player, Node& vessel, Vec2 grip)
{
    for (const auto& component : vessel.components()) {
        if (const auto* drag = dynamic_cast<FDComponentTouchMoveToPosition*>(component.get())) {
            player.drag(grip, grip + drag->getTargetPosition() - vessel.worldPosition(), 0.5);
            return;
        }
    }
}

Rule carryVessels()
{
    return when(carrying<FDComponentTouchMoveToPosition>()).perform("carry", carryToItsSpot, 0.3);
}

/// The gesture goes on into the pour, so that its screenshot shows the stream.
void tapAndWatch(ScriptedPlayer& player, Node& /*vessel*/, Vec2 grip)
{
    player.tap(grip);
    player.wait(1.2);
}

bool stripIsReady()
{
    const auto* strip = dynamic_cast<FDNodeCycleScroll*>(ofType<FDNodeCycleScroll>().first());
    return strip && strip->takesTaps() && !dynamic_cast<FDBaseScene*>(runningScreen())->isBusy;
}

void pickAndWatch(ScriptedPlayer& player, Node& /*bowl*/, Vec2 grip)
{
    player.tap(grip);
    player.wait(3);
}

/// A layer of vegetables with the way from its own space to that of the saved picture.
struct Topping {
    std::string file;
    Transform toPicture;
};

std::vector<Topping> toppingsOn(const Node& food)
{
    const Transform centred = Transform::translation(food.contentSize().centre() - food.position());
    std::vector<Topping> toppings;
    for (const auto& child : food.children()) {
        const auto* layer = dynamic_cast<const Sprite*>(child.get());
        toppings.push_back({layer->pictureFile(), centred * food.toParentTransform() * layer->toParentTransform()});
    }
    return toppings;
}

int difference(Color first, Color second)
{
    return std::abs(first.r - second.r) + std::abs(first.g - second.g) + std::abs(first.b - second.b);
}

} // namespace
} // namespace lantern
