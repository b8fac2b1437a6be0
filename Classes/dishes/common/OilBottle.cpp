/*
 * The stage is a chain of callbacks: the bottle slides in, waits to be dragged, pours, and leaves.
 * While it pours, the oil in the wok grows to full size, and the end of that growth ends the pour.
 * The callbacks hold a plain `this`, so the object must live until the bottle has gone.
 */
#include "dishes/common/OilBottle.h"

#include "dishes/common/Pouring.h"
#include "food_module/Kitchen.h"
#include "food_module/node/FDNodeBowl.h"

namespace lantern {
namespace {

constexpr std::string_view uprightOil = "res/fry rice/13-16/bottle_oil0.png";
constexpr std::string_view tippedOil = "res/fry rice/13-16/bottle_oil1.png";
constexpr int bottleZ = 5;
constexpr int flowZ = 6;
constexpr double spoutX = 28;

} // namespace

void OilBottle::bringIn(Callback<> done)
{
    // `done` is kept in a member because it is needed several callbacks later, when the bottle
    // leaves.
    done_ = std::move(done);
    bottle_ = wok_.scene().addChildToContentLayer(
        FDNodeBowl::create("res/fry rice/13-16/bottle1.png", "res/fry rice/13-16/bottle0.png"), bottleZ);
    bottle_->addContent(uprightOil, "oil", 1);
    sounds().playSoundWithKey(keys_.entry);
    FDActionHelper::moveInToScene(bottle_, at(174, 723), ActionDirection::left, [this] { awaitPour(); });
}

void OilBottle::awaitPour()
{
    // The hint runs past the pouring spot: the bottle waits at a y of 723, pours at 504, and the
    // hint ends at 400.
    const PourSpot spot{.position = at(174, 504), .angle = 70, .hintEnd = at(174, 400)};
    awaitDragToPour(&wok_.scene(), bottle_, spot, tuning().getPourDuration(), [this] { pour(); });
}

void OilBottle::pour()
{
    pouring_.start();
    bottle_->addContent(tippedOil, "oil", 1);
    const Vec2 spout{spoutX, bottle_->contentSize().height / 2};
    flow_ = wok_.scene().addChildToContentLayer(
        fdUtils::createFlow("res/fry rice/13-16/oil%d.png", 0, 2, bottle_, spout), flowZ);
    // The oil takes exactly as long to spread as the bottle was told to stay tipped, so the two
    // end together.
    wok_.oil()->run(sequence(scaleTo(tuning().getPourDuration(), 1), call([this] { finishPour(); })));
}

void OilBottle::finishPour()
{
    pouring_.stop();
    sounds().playSoundWithKey(keys_.praise);
    // The flow is a child of the content layer and not of the bottle, so it would stay behind when
    // the bottle leaves.
    flow_->removeFromParent();
    bottle_->addContent(uprightOil, "oil", 1);
    fdUtils::showParticle(wok_.oil(), wok_.oil()->contentSize().centre(), "particle/BubbleParticle.plist");
    FDActionHelper::moveOutofSceneAndRemoveSelf(bottle_, ActionDirection::left, done_);
}

} // namespace lantern
