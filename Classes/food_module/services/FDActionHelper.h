// The motions that every kitchen step repeats. The first group runs on the node it is given, with targets in the
// space of the node's parent; the `create` functions hand back an action for the caller to run.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "food_module/services/ActionDirection.h"

#include <string_view>

namespace lantern {

class Sprite;

namespace FDActionHelper {

/// Just outside the visible area, in line with the target. The node needs a parent, here and for the moves in.
void putNodeToSceneOutBorder(Node* node, Vec2 target, ActionDirection side);
/// At an even pace, for the tuned move duration unless another is given.
void moveInToScene(Node* node, Vec2 target, ActionDirection side, Callback<> done = {});
void moveInToScene(Node* node, Vec2 target, ActionDirection side, Callback<> done, double duration);
/// Quickly at first, settling within 1.5 s.
void moveInToSceneExponentialOut(Node* node, Vec2 target, ActionDirection side, Callback<> done = {});
void moveInToSceneBounce(Node* node, Vec2 target, ActionDirection side, Callback<> done = {});
/// For a node whose parent lies at the world's origin. `done` runs once the node is removed.
void moveOutofSceneAndRemoveSelf(Node* node, ActionDirection side, Callback<> done = {});

/// The new sprite fades in where the old one stands, while that fades out and is removed.
void changeFade(Sprite* oldSprite, const Ref<Sprite>& newSprite);
void runMoveHideAction(Node* node, Vec2 start, Vec2 end, double duration);
void runMoveHideAction2(Node* node);

/// The numbered pictures from one number to the other, up or down, played once.
Action createAnimate(std::string_view format, int from, int to, double frameDuration = 0.1, bool pingPong = false);
Action createShakeAction(double distance);
Action createFloatAction();
Action createRotatePromptLeft();
Action createRotatePromptRight();
Action createRoteAction(double degrees);
Action createMovePrompt();
Action createScoopAction();
Action createRollJelly();

} // namespace FDActionHelper
} // namespace lantern
