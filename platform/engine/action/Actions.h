// The actions. Durations are seconds and come first; angles are degrees, clockwise.
//
//     bowl->run(sequence(eased(ease::bounceOut, moveTo(0.5, table)), call([this] { pour(); })));
//
// An action reads its node when it starts, not when it is built. Frame animations are in render/FrameAnimation.h.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace lantern {

/// Moves apply each step to wherever the node then stands, so they add up and respect outside changes of position.
Action moveBy(double duration, Vec2 offset);
Action moveTo(double duration, Vec2 position);
Action depthTo(double duration, double depth);
Action scaleTo(double duration, double scale);
Action scaleTo(double duration, double scaleX, double scaleY);
/// Takes the shorter way round.
Action rotateTo(double duration, double degrees);
Action rotateBy(double duration, double degrees);
/// Turns the node out of the screen's plane; see Node::setSwing.
Action swingTo(double duration, Vec2 degrees);
Action fadeTo(double duration, int opacity);
Action fadeIn(double duration);
Action fadeOut(double duration);
Action delay(double duration);

/// Any other change over time: `begin` is asked at each start for the function that shows a fraction of the way.
using Change = std::function<void(double fraction)>;
Action tween(double duration, std::function<Change(Node&)> begin);

Action call(Callback<> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

/// One after the other. When a step stops the action or removes its node, the steps of no duration that follow it
/// still run.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest takes.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);
Action eased(Easing easing, Action action);
/// Waits, then calls.
Action after(double seconds, Callback<> callback);

template <std::same_as<Action>... More>
std::vector<Action> listOf(More... actions)
{
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... More>
Action sequence(More... steps)
{
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<Action>... More>
Action together(More... parts)
{
    return together(listOf(std::move(parts)...));
}

} // namespace lantern
