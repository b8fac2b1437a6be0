#include "food_module/layer/FDChooseToolLayer.h"

#include "engine/action/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "food_module/services/FDLibraryAdapter.h"

namespace lantern {
namespace {

constexpr int aboveTheMenu = 8888;
constexpr double slideDuration = 0.5;

Action slideIn(Vec2 target)
{
    return eased(ease::backInOut, moveTo(slideDuration, target));
}

Action slideOut(Vec2 target)
{
    return sequence(delay(0.1), eased(ease::backIn, moveTo(slideDuration, target)));
}

Action wiggle()
{
    return repeat(
        2, sequence(together(rotateBy(0.3, 20), scaleTo(0.3, 1.1)), together(rotateBy(0.3, -20), scaleTo(0.3, 1))));
}

} // namespace

Ref<FDChooseToolLayer> FDChooseToolLayer::create(std::string_view leftTool, std::string_view leftPanel,
                                                 std::string_view rightTool, std::string_view rightPanel)
{
    return make<FDChooseToolLayer>(leftTool, leftPanel, rightTool, rightPanel);
}

FDChooseToolLayer::FDChooseToolLayer(std::string_view leftTool, std::string_view leftPanel, std::string_view rightTool,
                                     std::string_view rightPanel)
    : dimLayer_(ColorLayer::create(colors::clear)), left_(addOffer(leftTool, leftPanel, [this] { pick(onLeftTool); })),
      right_(addOffer(rightTool, rightPanel, [this] { pick(onRightTool); }))
{
    dimLayer_->addListener(TouchListener::shield());
    addChild(dimLayer_, 100);
    left_.panel->setPosition(halfwayUp(-left_.panel->contentSize().width / 2));
    right_.panel->setPosition(halfwayUp(contentSize().width + right_.panel->contentSize().width / 2));
}

FDChooseToolLayer::Offer FDChooseToolLayer::addOffer(std::string_view toolFile, std::string_view panelFile,
                                                     Callback<> onTapped)
{
    auto* panel = dimLayer_->add(Sprite::create(panelFile));
    auto* tool = panel->add(Button::create(toolFile, std::move(onTapped)));
    tool->setPosition(panel->contentSize().centre());
    return {panel, tool};
}

void FDChooseToolLayer::show(Node* parent)
{
    parent->addChild(this, aboveTheMenu);
    dimLayer_->run(fadeTo(0.3, 200));
    left_.panel->run(slideIn(halfwayUp(at(160, 0).x)));
    right_.panel->run(sequence(slideIn(halfwayUp(at(481, 0).x)), call([this] { right_.tool->run(wiggle()); })));
}

void FDChooseToolLayer::pick(const Callback<bool()>& onPicked)
{
    if (!isRemoving_ && (!onPicked || onPicked()))
        remove();
}

void FDChooseToolLayer::remove()
{
    isRemoving_ = true;
    right_.panel->run(slideOut(halfwayUp(contentSize().width + right_.panel->contentSize().width)));
    left_.panel->run(
        sequence(slideOut(halfwayUp(-left_.panel->contentSize().width)), call([this] { removeFromParent(); })));
}

} // namespace lantern
