/*
 * Sets two panels just outside the left and right edges of a dimming layer, slides them in on
 * `show` and out on `remove`. Both tool buttons lead to `pick`, which asks the matching callback
 * and closes the chooser on a yes. Once the closing has begun, `isRemoving_` makes further taps do
 * nothing.
 */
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

Node* addToolButton(Node& panel, std::string_view file, Callback<> onTapped)
{
    Button* button = panel.add(Button::create(file, std::move(onTapped)));
    button->setPosition(panel.contentSize().centre());
    return button;
}

Action slideIn(Vec2 target)
{
    return eased(ease::backInOut, moveTo(slideDuration, target));
}

Action slideOut(Vec2 target)
{
    return sequence(delay(0.1), eased(ease::backIn, moveTo(slideDuration, target)));
}

// Each of the two rounds turns the button by 20 and back and grows it to 1.1 and back, so it ends
// upright at scale 1.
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

bool FDChooseToolLayer::init(std::string_view leftTool, std::string_view leftPanel, std::string_view rightTool,
                             std::string_view rightPanel)
{
    dimLayer_ = ColorLayer::create(colors::clear);
    leftPanel_ = dimLayer_->add(Sprite::create(leftPanel));
    rightPanel_ = dimLayer_->add(Sprite::create(rightPanel));
    // The callback is looked up at the tap, not here, so it can be set after `create`.
    leftToolButton_ = addToolButton(*leftPanel_, leftTool, [this] { pick(onLeftTool); });
    rightToolButton_ = addToolButton(*rightPanel_, rightTool, [this] { pick(onRightTool); });
    dimLayer_->addListener(TouchListener::shield());
    addChild(dimLayer_, 100);
    // Half a width beyond the edge just hides a panel: one 300 wide has its centre at -150 and its
    // right side at 0.
    leftPanel_->setPosition(halfwayUp(-leftPanel_->contentSize().width / 2));
    rightPanel_->setPosition(halfwayUp(contentSize().width + rightPanel_->contentSize().width / 2));
    return true;
}

void FDChooseToolLayer::show(Node* parent)
{
    parent->addChild(this, aboveTheMenu);
    dimLayer_->run(fadeTo(0.3, 200));
    leftPanel_->run(slideIn(halfwayUp(at(160, 0).x)));
    rightPanel_->run(sequence(slideIn(halfwayUp(at(481, 0).x)), call([this] { rightToolButton_->run(wiggle()); })));
}

void FDChooseToolLayer::pick(const Callback<bool()>& onPicked)
{
    // An unset callback counts as a yes. The flag is tested first, so a second tap during the
    // slide does not ask again.
    if (!isRemoving_ && (!onPicked || onPicked()))
        remove();
}

void FDChooseToolLayer::remove()
{
    isRemoving_ = true;
    rightPanel_->run(slideOut(halfwayUp(contentSize().width + rightPanel_->contentSize().width)));
    // Both slides last 0.6 seconds, delay included, so the left one alone can carry the removal.
    leftPanel_->run(
        sequence(slideOut(halfwayUp(-leftPanel_->contentSize().width)), call([this] { removeFromParent(); })));
}

} // namespace lantern
