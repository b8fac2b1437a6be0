/*
 * Shows a scrolling row of bowls and plays the trip of a tapped one. show builds the strip; a tap
 * calls serve, which hides the item and sends a separate bowl to the wok and out of sight, with
 * startPour midway and putBack near the end. The scene's isBusy flag is the lock: serve takes it
 * and putBack releases it.
 */
#include "dishes/common/VegetableStrip.h"

#include "engine/core/Random.h"
#include "food_module/Kitchen.h"
#include "food_module/node/FDNodeBowl.h"
#include "food_module/node/FDNodeCycleScroll.h"

namespace lantern {
namespace {

constexpr std::string_view bowlBack = "res/fry rice/21-23/bowl_0.png";
constexpr std::string_view bowlFront = "res/fry rice/21-23/bowl_1.png";
constexpr std::string_view inBowl = "res/fry rice/21-23/bowl3_%d.png";
constexpr std::string_view falling = "res/fry rice/21-23/fall_%d.png";
constexpr std::string_view inWok = "res/fry rice/21-23/pot_%d.png";

constexpr int vegetableCount = 12;
constexpr int stripZ = 10;
constexpr double stripHeight = 150;
constexpr double bowlPitch = 220;
constexpr double pourAngle = -30;
constexpr double turnSeconds = 0.5;
constexpr double returnSeconds = 0.2;

// The vegetable goes in at z 9 and the front of the bowl at z 10, so the vegetable appears to sit
// inside.
void fillBowl(Widget& item)
{
    const Vec2 middle = item.contentSize().centre();
    item.add(Sprite::create(numbered(inBowl, item.tag())), 9)->setPosition(middle);
    item.add(Sprite::create(bowlFront), 10)->setPosition(middle);
}

} // namespace

void VegetableStrip::show()
{
    FDBaseScene& scene = wok_.scene();
    sounds().playSoundWithKey(style_.entrySound);
    strip_ = scene.addChildToContentLayer(FDNodeCycleScroll::create(), stripZ);
    strip_->setCycleScrollDirection(ScrollView::Direction::horizontal);
    strip_->setMargin(bowlPitch);
    strip_->setCycleScrollSize({scene.contentSize().width, stripHeight});
    strip_->setPosition(at(320, 735));
    strip_->setupWithConfig(bowlBack, 1, vegetableCount, fillBowl);
    strip_->scrollBy(tuning().getMoveDuration(), {-style_.glide, 0});
    strip_->onItemClicked = [this](Widget& item, const Touch&) { serve(item); };
}

void VegetableStrip::remove()
{
    strip_->removeFromParent();
}

void VegetableStrip::serve(Node& item)
{
    FDBaseScene& scene = wok_.scene();
    // Tests and sets the flag in one step: a tap while the scene is busy finds true and returns,
    // and the flag stays as it was.
    if (std::exchange(scene.isBusy, true))
        return;
    sounds().playSoundWithKey(style_.tapVoice);
    scene.menuLayer->hideNextButton();

    auto* bowl = scene.addChildToContentLayer(FDNodeBowl::create(bowlBack, bowlFront), stripZ);
    fdUtils::changeAnchorPoint(bowl->addContent(numbered(inBowl, item.tag()), "veg", 1), {0.2, 0.5});
    // The bowl starts where the item is, and the item turns invisible in the same call, so it
    // looks as if the item itself lifts off.
    bowl->setPosition(item.worldPosition());
    // It may still be fading back in from its last trip.
    item.stopAllActions();
    item.setOpacity(0);

    const double move = tuning().getMoveDuration();
    const Vec2 overWok = at(490, 505);
    // A full bowl width beyond the right edge: with a scene 640 wide and a bowl 150 wide, x is
    // 790.
    const Vec2 outOfSight{scene.contentSize().width + bowl->contentSize().width, overWok.y};
    // The Ref keeps the item alive until putBack, even if the strip is removed during the trip.
    // putBack has to stay in the sequence, as it alone frees the scene again.
    bowl->run(sequence(moveTo(move, overWok), rotateBy(turnSeconds, pourAngle),
                       call([this, bowl, vegetable = item.tag()] { startPour(*bowl, vegetable); }),
                       after(tuning().getPourDuration(), [this] { pouring_.stop(); }),
                       rotateBy(turnSeconds, -pourAngle), moveTo(move, outOfSight),
                       call([this, item = Ref(&item)] { putBack(*item); }), removeSelf()));
}

void VegetableStrip::startPour(FDNodeBowl& bowl, int vegetable)
{
    pouring_.start();
    // The shrinking, the falling pieces and the fading topping all last one pour duration, so they
    // end together with the pouring sound.
    bowl.childNamed("veg")->run(scaleTo(tuning().getPourDuration(), 0));
    wok_.dropPieces(numbered(falling, vegetable), bowl.toWorldFromAnchor(bowl.contentSize().at({-0.5, 0})));
    // A random turn keeps repeated helpings of one vegetable from looking alike.
    wok_.addTopping(numbered(inWok, vegetable), randomReal(0, 360));
}

void VegetableStrip::putBack(Node& item)
{
    item.run(fadeIn(returnSeconds));
    // The scene is free as soon as the fade begins, so the item can be tapped while half visible;
    // serve stops that fade first.
    wok_.scene().isBusy = false;
    wok_.scene().menuLayer->showNextButton();
}

} // namespace lantern
