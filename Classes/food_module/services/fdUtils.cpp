/*
 * Geometry helpers bring points and boxes into one space before they compare them. A dialog hangs
 * on a mask layer, which shields what lies below it and tells the item strips when to ignore
 * touches; the mask's name is what marks the dialog as popped. Changes over time run as actions on
 * the node they change, so a callback given with them depends on that node keeping its actions
 * until the end.
 */
#include "food_module/services/fdUtils.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Numbered.h"
#include "engine/input/Input.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "food_module/services/StripEvents.h"

#include <algorithm>

namespace lantern::fdUtils {
namespace {

/// Marks the mask of `popDialog`, so that what it holds can be told from other children of the parent.
constexpr std::string_view dialogMaskName = "dialog mask";

} // namespace

bool isRecursionTouchInNode(const Node* node, const Touch& touch)
{
    // A node's box is in its parent's space, so the touch is converted by the parent before it is
    // compared. Each child is then asked in the same way, which lets a child that sticks out of
    // its parent's box still count.
    if (!node->parent())
        return false;
    return node->boundingBox().contains(node->parent()->toLocal(touch.location)) ||
           std::ranges::any_of(node->children(),
                               [&touch](const Ref<Node>& child) { return isRecursionTouchInNode(child, touch); });
}

bool isRectContainRect(const Rect& outer, const Rect& inner)
{
    return inner.left() > outer.left() && inner.right() < outer.right() && inner.bottom() > outer.bottom() &&
           inner.top() < outer.top();
}

Rect getNodeWorldBoundingBox(const Node* node, Size extra)
{
    const Size size = node->contentSize();
    const Size grown{size.width + extra.width, size.height + extra.height};
    // The growth happens in the node's own space, before the transform. Content of 100 by 50 with
    // an extra 20 by 10 becomes 120 by 60 from (-10, -5), so a node at scale 2 gains 40 by 20 in
    // the world.
    return node->toWorldTransform().apply(Rect::around(size.centre(), grown));
}

bool isNodeInWorldRect(const Node* node, const Rect& rect)
{
    return isRectContainRect(rect, getNodeWorldBoundingBox(node));
}

Rect getNodesBoundingBox(const std::vector<Ref<Node>>& nodes)
{
    // The union starts from the first box, so that a default rectangle has no part in it; only an
    // empty list returns one. Each box is in its node's parent space, so the nodes need a common
    // parent.
    Rect box = nodes.empty() ? Rect{} : nodes.front()->boundingBox();
    for (const auto& node : nodes)
        box = box.united(node->boundingBox());
    return box;
}

void getNodeRecursionBoundingBox(const Node* /*node*/, Rect& /*rect*/) {}

void logRect(const Rect& rect)
{
    logDebug("\nx:{:f} y:{:f} w:{:f} h:{:f}\n", rect.left(), rect.bottom(), rect.size.width, rect.size.height);
}

void changeAnchorPoint(Node* node, Vec2 anchor)
{
    // The shift is worked out from the old anchor, so it has to come before setAnchor. With a size
    // of 100 by 40, going from (0.5, 0.5) to (0, 0) moves the position by (-50, -20).
    node->setPosition(node->position() + node->contentSize().at(anchor - node->anchor()));
    node->setAnchor(anchor);
}

void changeNodeParent(Node* node, Node* newParent, int z)
{
    // Holds the node while it has no parent. The world position is also read before the removal,
    // as it depends on the old parent.
    const Ref<Node> moved = node;
    moved->setPosition(newParent->toLocalFromAnchor(moved->worldPosition()));
    moved->removeFromParent();
    newParent->addChild(moved, z == -1 ? moved->z() : z);
}

Button* addClickEventToButton(Node* root, std::string_view name, Callback<void(Button*)> onClick)
{
    auto* button = root->find<Button>(name);
    // The handler replaces an earlier onPressed. It may hold the bare button pointer because the
    // button itself owns the handler.
    if (button)
        button->onPressed = [button, onClick = std::move(onClick)] { onClick(button); };
    else
        logError("There is no button \"{}\" to hook up", name);
    return button;
}

void keepTouchesFromStrips(Button* button)
{
    button->onTouch = [](TouchEvent event) {
        if (event == TouchEvent::began)
            input().post(stripEvents::ignoreTouchOnce);
    };
}

Ref<Node> createMaskLayer(int opacity)
{
    // The opacity has to be 0 to 255; the cast would turn 256 into 0.
    const auto mask = ColorLayer::create({0, 0, 0, static_cast<std::uint8_t>(opacity)});
    mask->addListener(TouchListener::shield());
    // The post waits for an action step instead of going out on entry. When one mask replaces
    // another in the same frame, the old one's cancel therefore comes first and the strips end up
    // ignoring touches.
    mask->onEntered = [layer = mask.get()] { layer->run(call([] { input().post(stripEvents::ignoreAllTouches); })); };
    mask->onExited = [] { input().post(stripEvents::cancelIgnoreAllTouches); };
    return mask;
}

void springUp(Node* node)
{
    // The node ends at scale 1, whatever its scale was before.
    node->setScale(0);
    node->run(eased(ease::elasticOut(0.7), scaleTo(0.5, 1)));
}

void shrinkAway(Node* node, Callback<> done)
{
    node->run(sequence(scaleTo(0.3, 0), call(std::move(done))));
}

void popDialog(const Ref<Node>& dialog, Node* parent)
{
    const auto mask = createMaskLayer(200);
    mask->setName(std::string(dialogMaskName));
    dialog->setPosition(parent->contentSize().centre());
    mask->addChild(dialog, 1);
    parent->addChild(mask, 1000);
    springUp(dialog);
}

bool isPoppedDialog(const Node& node)
{
    // Looks at the direct parent only, so a button inside a popped dialog is not taken for one.
    return node.parent() && node.parent()->name() == dialogMaskName;
}

void dismissDialog(Node* dialog, Node* /*parent*/, Callback<> done)
{
    // The strips hear touches again as soon as the shrinking starts; the mask posts the same event
    // once more when it leaves.
    input().post(stripEvents::cancelIgnoreAllTouches);
    // The mask is still in place while the callback runs. It is held weakly because the callback
    // may itself take it away.
    shrinkAway(dialog, [mask = Weak(dialog->parent()), done = std::move(done)] {
        done();
        if (mask)
            mask->removeFromParent();
    });
}

void fadeIn(Node* node, Callback<> done, double duration)
{
    node->setCascadeOpacity(true);
    node->setOpacity(0);
    node->run(sequence(lantern::fadeIn(duration), call(std::move(done))));
}

Sprite* gradientChangeTexture(Sprite* sprite, std::string_view file, Callback<> done, double duration)
{
    const auto incoming = Sprite::create(file);
    incoming->setPosition(sprite->contentSize().centre());
    incoming->setOpacity(0);
    incoming->run(lantern::fadeIn(duration));
    sprite->addChild(incoming);

    // The child goes and the sprite takes over its picture at full opacity in one step, so neither
    // picture is missing in between.
    const auto takeOver = [sprite, incoming, picture = std::string(file)] {
        incoming->removeFromParent();
        sprite->setPicture(picture);
        sprite->setOpacity(255);
    };
    sprite->setOpacity(255);
    // Without this the new picture, a child of the sprite, would fade out along with the old one.
    // It stays off afterwards.
    sprite->setCascadeOpacity(false);
    sprite->run(sequence(fadeOut(duration), call(takeOver), call(std::move(done))));
    return incoming;
}

void gradientChangeTextures(Sprite* sprite, std::string_view format, int from, int to, Callback<> done, double interval,
                            double duration)
{
    std::vector<Action> steps;
    // From 1 to 3 with an interval of 2, the cross-fades start at 2, 4 and 6 seconds. The interval
    // should not be shorter than the duration, or two would overlap on one sprite. With from above
    // to, only the callback runs.
    for (int number = from; number <= to; ++number) {
        steps.push_back(after(interval, [sprite, file = numbered(format, number), duration] {
            gradientChangeTexture(sprite, file, {}, duration);
        }));
    }
    steps.push_back(call(std::move(done)));
    sprite->run(sequence(std::move(steps)));
}

void removeComponent(Node* node, Component* component, Callback<> done)
{
    component->setEnabled(false);
    // The component may be gone or belong to another node by the time this runs, so both are
    // checked. Waiting for the action step also keeps it from being detached inside the very call
    // that asks for it, which may be one of its own handlers.
    const auto detach = [node, attached = Weak(component)] {
        if (attached && attached->owner() == node)
            node->removeComponent(attached);
    };
    node->run(sequence(call(detach), call(std::move(done))));
}

} // namespace lantern::fdUtils
