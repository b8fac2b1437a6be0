/*
 * Builds the slides, fades and looping prompts out of the engine's small actions. The moves in
 * share one path: `beyond` finds the place outside the visible area, `putNodeToSceneOutBorder`
 * puts the node there, and the slide runs to the target before `done` is called. The move out
 * takes its end point from `beyond` as well. The relative motions add up to zero, so repeating
 * them does not make a node drift.
 */
#include "food_module/services/FDActionHelper.h"

#include "engine/action/Actions.h"
#include "engine/core/Numbered.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "food_module/services/FDConfigManager.h"

#include <optional>

namespace lantern::FDActionHelper {
namespace {

/// Where the node's anchor stands when the node touches that side from outside, in line with the point. Nothing for a
/// number that names no side.
std::optional<Vec2> beyond(ActionDirection side, const Node& node, Vec2 point)
{
    // The anchor is what gets placed, so the node's extent on either side of it has to be added. A
    // node 200 wide with its anchor at 0.25 has 50 before it and 150 after: on the left the anchor
    // stands 150 outside the edge, on the right 50 outside.
    const Rect visible = director().visibleRect();
    const Vec2 before = node.contentSize().at(node.anchor());
    const Vec2 past = node.contentSize().at(Vec2{1, 1} - node.anchor());
    switch (side) {
    case ActionDirection::top:
        return Vec2{point.x, visible.top() + before.y};
    case ActionDirection::bottom:
        return Vec2{point.x, visible.bottom() - past.y};
    case ActionDirection::left:
        return Vec2{visible.left() - past.x, point.y};
    case ActionDirection::right:
        return Vec2{visible.right() + before.x, point.y};
    }
    return std::nullopt;
}

void bringIn(Node* node, Vec2 target, ActionDirection side, Action move, Callback<> done)
{
    putNodeToSceneOutBorder(node, target, side);
    node->run(sequence(std::move(move), call(std::move(done))));
}

Action rotatePrompt(double degrees)
{
    return forever(sequence(createRoteAction(degrees), delay(1.5)));
}

} // namespace

void putNodeToSceneOutBorder(Node* node, Vec2 target, ActionDirection side)
{
    // `beyond` works in world coordinates while the node's position is in its parent's, hence the
    // conversion there and back. Without a parent nothing moves.
    if (const Node* parent = node->parent())
        node->setPosition(parent->toLocal(beyond(side, *node, parent->toWorld(target)).value_or(node->position())));
}

void moveInToScene(Node* node, Vec2 target, ActionDirection side, Callback<> done)
{
    moveInToScene(node, target, side, std::move(done), tuning().getMoveDuration());
}

void moveInToScene(Node* node, Vec2 target, ActionDirection side, Callback<> done, double duration)
{
    bringIn(node, target, side, moveTo(duration, target), std::move(done));
}

void moveInToSceneExponentialOut(Node* node, Vec2 target, ActionDirection side, Callback<> done)
{
    bringIn(node, target, side, eased(ease::exponentialOut, moveTo(1.5, target)), std::move(done));
}

void moveInToSceneBounce(Node* node, Vec2 target, ActionDirection side, Callback<> done)
{
    bringIn(node, target, side, eased(ease::bounceOut, moveTo(1, target)), std::move(done));
}

void moveOutofSceneAndRemoveSelf(Node* node, ActionDirection side, Callback<> done)
{
    Vec2 end = beyond(side, *node, node->position()).value_or(Vec2{});
    // To the right the anchor goes a full width past the edge: 200 for a node 200 wide, where
    // `beyond` gives 100 with a centred anchor.
    if (side == ActionDirection::right)
        end.x = director().visibleRect().right() + node->contentSize().width;
    node->run(sequence(moveTo(tuning().getMoveDuration(), end), removeSelf(), call(std::move(done))));
}

void changeFade(Sprite* oldSprite, const Ref<Sprite>& newSprite)
{
    constexpr double duration = 0.5;
    newSprite->setPosition(oldSprite->position());
    newSprite->setOpacity(0);
    newSprite->run(fadeIn(duration));
    oldSprite->parent()->addChild(newSprite, oldSprite->z());

    // Earlier actions are stopped first, so a fade-in still under way cannot work against the
    // fade-out; any other motion of the old sprite ends too. The picture's name is captured while
    // the sequence is built, because the texture is evicted only after the sprite was removed.
    oldSprite->stopAllActions();
    oldSprite->setOpacity(255);
    oldSprite->run(
        sequence(fadeOut(duration), removeSelf(), call([file = oldSprite->pictureFile()] { textures().evict(file); })));
}

void runMoveHideAction(Node* node, Vec2 start, Vec2 end, double duration)
{
    node->run(forever(sequence(place(start), show(), moveTo(duration, end), hide(), delay(2.7))));
}

void runMoveHideAction2(Node* node)
{
    if (node)
        node->run(forever(sequence(show(), createMovePrompt(), hide(), delay(3))));
}

Action createAnimate(std::string_view format, int from, int to, double frameDuration, bool pingPong)
{
    const bool ascending = from < to;
    const int step = ascending ? 1 : -1;
    std::vector<std::string> frames;
    // `to` is included, so the loop ends one step beyond it; equal numbers give a single frame.
    for (int number = from; number != to + step; number += step)
        frames.push_back(numbered(format, number));

    if (pingPong) {
        // Counting up, the way back shows every frame again; counting down, all but the two ends.
        const std::vector there = frames;
        // From 1 to 3 the frames are 1 2 3 3 2 1; from 3 to 1 they are 3 2 1 2, which can be
        // repeated without doubling an end.
        const std::size_t skipped = ascending ? 0 : 1;
        for (std::size_t count = there.size() - skipped; count > skipped; --count)
            frames.push_back(there[count - 1]);
    }
    return frameAnimation(frameDuration, frames);
}

Action createShakeAction(double distance)
{
    const Vec2 jolt{distance, distance};
    // With distance 10 the offsets run -10, +10, -10, 0, so after 0.3 s the node is back where it
    // was.
    return sequence(moveBy(0.05, -jolt), moveBy(0.1, jolt * 2), moveBy(0.1, -jolt * 2), moveBy(0.05, jolt));
}

Action createFloatAction()
{
    return forever(sequence(moveBy(0.4, {0, 10}), moveBy(0.4, {0, -15}), moveBy(0.4, {0, 5})));
}

Action createRotatePromptLeft()
{
    return rotatePrompt(10);
}

Action createRotatePromptRight()
{
    return rotatePrompt(-10);
}

Action createRoteAction(double degrees)
{
    // These rotations are absolute: the node ends at angle 0 whatever its angle was before.
    return repeat(2, sequence(rotateTo(0.05, degrees), rotateTo(0.1, -degrees), rotateTo(0.05, 0)));
}

Action createMovePrompt()
{
    return repeat(2, sequence(moveBy(0.25, {-7, -7}), moveBy(0.25, {7, 7})));
}

Action createScoopAction()
{
    return sequence(together(moveBy(0.4, {80, 80}), rotateBy(0.4, -20)),
                    together(moveBy(0.4, {-80, -80}), rotateBy(0.4, 20)));
}

Action createRollJelly()
{
    return sequence(scaleTo(0.2, 1.08, 0.9), scaleTo(0.2, 0.9, 1.08), scaleTo(0.2, 1));
}

} // namespace lantern::FDActionHelper
