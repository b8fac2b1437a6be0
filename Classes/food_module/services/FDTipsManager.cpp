/*
 * Shows hints over a step and remembers them by kind. The `show` functions build a node with an
 * endless motion and hand it to `put`, which removes the former hint of the same id, whichever
 * parent it had, before adding the new one. So one id stands for one hint at a time across all
 * parents. A hint may have been taken out of its parent in the meantime, which is why `tipNode`
 * gives it back only while it has one.
 */
#include "food_module/services/FDTipsManager.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "food_module/services/FDActionHelper.h"
#include "food_module/services/fdUtils.h"

namespace lantern {
namespace {

constexpr auto fingerPicture = "ui/public/finger_0.png";
constexpr int aboveProps = 100;
constexpr int aboveAll = 999;

} // namespace

FDTipsManager& FDTipsManager::getInstance()
{
    static FDTipsManager instance;
    return instance;
}

Node* FDTipsManager::showClickTip(Node* parent, Vec2 position)
{
    const auto finger = Sprite::create(fingerPicture);
    finger->setAnchor({0.46, 0.6});
    auto* ripple = finger->add(Sprite::create("ui/public/finger_1.png"), -1);
    ripple->setPosition({70, 75});
    // Three frames of 0.1 s make the ripple go round every 0.3 s.
    ripple->run(forever(FDActionHelper::createAnimate("ui/public/finger_%d.png", 1, 3)));
    return put(Tip::click, finger, parent, position, aboveAll);
}

Node* FDTipsManager::showMixTip90Degree(Node* parent, Vec2 position)
{
    const auto mark = Sprite::create("mix_tips2.png");
    mark->run(forever(rotateBy(1.2, 360)));
    // Shares `Tip::mix` with the 45-degree hint, so showing either takes the other away.
    return put(Tip::mix, mark, parent, position, aboveAll);
}

Node* FDTipsManager::showMixTip45Degree(Node* parent, Vec2 position)
{
    const auto mark = Sprite::create("mix_tips1_1.png");
    mark->run(forever(FDActionHelper::createAnimate("mix_tips1_%d.png", 1, 5)));
    return put(Tip::mix, mark, parent, position, 0);
}

Node* FDTipsManager::showAccelarateTip(Node* parent, Vec2 position, bool left)
{
    const auto device = Sprite::create(left ? "ui/public/tips_fall.png" : "ui/public/tips_fall0.png");
    device->run(left ? FDActionHelper::createRotatePromptLeft() : FDActionHelper::createRotatePromptRight());
    return put(Tip::accelerate, device, parent, position, aboveAll + 1);
}

Node* FDTipsManager::showMoveTip(Node* parent, Vec2 from, Vec2 to)
{
    const auto finger = Sprite::create(fingerPicture);
    finger->setAnchor({0, 0.6});
    // A round takes 1.4 s: 0.7 s of travel and 0.7 s at rest on `to`. Both points are in the
    // parent's space.
    finger->run(forever(sequence(show(), moveTo(0.7, to), delay(0.7), place(from), hide())));
    return put(Tip::move, finger, parent, from, aboveProps);
}

Node* FDTipsManager::showShakeDeviceTip(Node* parent, Vec2 position)
{
    const auto device = Sprite::create("ui/public/tips_shake.png");
    device->setAnchor({0.5, 0});
    device->setTag(Tip::shakeDevice);
    // A round lasts 2 s: two swings of 0.4 s, 0.2 s back to upright and 1 s of rest.
    device->run(
        forever(sequence(repeat(2, sequence(rotateTo(0.2, -20), rotateTo(0.2, 20))), rotateTo(0.2, 0), delay(1))));
    return put(Tip::shakeDevice, device, parent, position, aboveAll);
}

Button* FDTipsManager::addOkHookButton(Node* parent, Callback<> onTapped, std::string_view file)
{
    constexpr Vec2 rise{0, 80};
    const auto button =
        Button::create(file.empty() ? "ui/public/tips_ok.png" : file, [this, onTapped = std::move(onTapped)] {
            // The removal comes before `onTapped`, so that a new OK button put up by the callback
            // is not the one removed.
            removeOkHookButton();
            onTapped();
        });
    fdUtils::keepTouchesFromStrips(button);
    button->setOpacity(0);
    button->run(together(fadeIn(0.3), eased(ease::exponentialOut, moveBy(0.3, rise))));
    // Starts 40 below the parent's centre and, with the rise of 80, settles 40 above it: from 440
    // to 520 in a parent 960 high.
    put(Tip::okButton, button, parent, parent->contentSize().centre() - rise / 2, aboveProps);
    return button;
}

Node* FDTipsManager::put(int id, const Ref<Node>& hint, Node* parent, Vec2 position, int z)
{
    removeTipNode(id);
    hint->setPosition(position);
    tipNodes_[id] = hint;
    return parent->add(hint, z);
}

Node* FDTipsManager::tipNode(int id) const
{
    const auto found = tipNodes_.find(id);
    return found != tipNodes_.end() && found->second && found->second->parent() ? found->second.get() : nullptr;
}

void FDTipsManager::removeTipNode(int id)
{
    if (Node* hint = tipNode(id))
        hint->removeFromParent();
    tipNodes_.erase(id);
}

void FDTipsManager::removeAllTips()
{
    // Each call erases its entry even if the hint has already left its parent, so the loop comes
    // to an end.
    while (!tipNodes_.empty())
        removeTipNode(tipNodes_.begin()->first);
}

} // namespace lantern
