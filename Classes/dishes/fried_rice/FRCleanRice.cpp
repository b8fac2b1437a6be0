/*
 * Washes the rice in a fixed chain: tap the handle, fill the bowl, stir, turn the washer over,
 * drag it to the bowl, tilt the bowl to drain it, and set it down again. The end of an animation
 * or a gesture starts the next stage, so the methods stand in the order of play. The water node is
 * shared by most stages: its scale shows how full the bowl is, and it swirls while the washer is
 * held. The washer serves first for stirring and then carries the streams of draining water.
 */
#include "dishes/fried_rice/FRCleanRice.h"

#include "dishes/common/Fireworks.h"
#include "dishes/common/Pouring.h"
#include "dishes/common/Stirring.h"
#include "dishes/common/Tapping.h"
#include "dishes/fried_rice/FRChooseRice.h"
#include "dishes/fried_rice/FRCookRice.h"
#include "dishes/fried_rice/Rice.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"

namespace lantern {
namespace {

constexpr auto waterPictures = "res/fry rice/3-5/bowl1_water%d.png";
constexpr auto stirHint = "tips";
constexpr double handleTurn = -10;
constexpr double handleSeconds = 0.3;
constexpr double pourAngle = 34;

constexpr int sinkZ = 1;
constexpr int bowlZ = 2;
constexpr int faucetZ = 3;
constexpr int hintZ = 5;
constexpr int raisedBowlZ = 9;
constexpr int washerZ = 10;

Vec2 inSink()
{
    return at(342, 312);
}

double drainSeconds()
{
    return 2 * tuning().getPourDuration();
}

Rect stirArea(const Node& bowl)
{
    const Size size = bowl.contentSize();
    // The corner is the bowl's position less half its size, moved by 20 and 130: a 400 by 300 bowl
    // at (342, 312) gives a corner at (162, 292) and an area of 330 by 200.
    return {bowl.position() - size.centre() + Vec2{20, 130}, {size.width - 70, size.height - 100}};
}

} // namespace

Ref<FRCleanRice> FRCleanRice::create()
{
    return make<FRCleanRice>();
}

bool FRCleanRice::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg2.png");
    onPreviousScene = opener<FRChooseRice>();
    onNextScene = opener<FRCookRice>();

    showBowl();
    showSink();
    tips().showClickTip(this, handle_->toWorldFromAnchor({60, 30}));
    awaitTap(handle_, [this] { turnHandle(); });
    return true;
}

void FRCleanRice::showBowl()
{
    riceBowl_ = addChildToContentLayer(createRawRiceBowl(storedRice()), bowlZ);
    riceBowl_->setPosition(inSink());
    water_ = riceBowl_->addContent(numbered(waterPictures, 2), "water", 2);
    // No water is seen yet; openFaucet lets it grow to full scale.
    water_->setScale(0);
}

void FRCleanRice::showSink()
{
    addSpriteToContentLayer("res/fry rice/3-5/scullery0.png", at(340, 332), sinkZ);
    faucet_ = addSpriteToContentLayer("res/fry rice/3-5/faucet0.png", at(340, 608), faucetZ);
    handle_ = addSpriteToContentLayer("res/fry rice/3-5/faucet1.png", at(340, 608), faucetZ);
    fdUtils::changeAnchorPoint(handle_, {0, 0.7});
}

void FRCleanRice::turnHandle()
{
    sounds().playSoundWithKey("friedrice_tap_click");
    handle_->run(sequence(rotateBy(handleSeconds, handleTurn), call([this] { openFaucet(); })));
}

void FRCleanRice::openFaucet()
{
    Node* flow = addChildToContentLayer(
        fdUtils::createFlow("res/fry rice/3-5/faucet_water%d.png", 0, 3, faucet_, {20, -33}), bowlZ);
    filling_.start();
    // The filling time also decides how long the tap stays open, since closeFaucet runs at its end
    // and removes the flow.
    water_->run(sequence(scaleTo(tuning().getPourDuration(), 1), call([this, flow] { closeFaucet(flow); })));
}

void FRCleanRice::closeFaucet(Node* flow)
{
    filling_.stop();
    sounds().playSoundWithKey("friedrice_tap_close");
    sounds().playSoundWithKey("voice_friedrice_tap_close");
    flow->removeFromParent();
    handle_->run(rotateBy(handleSeconds, -handleTurn));
    showRiceBrush();
}

void FRCleanRice::showRiceBrush()
{
    sounds().playSoundWithKey("friedrice_ricecleaner_in");
    washer_ = addSpriteToContentLayer("res/fry rice/3-5/Velkor-device0.png", {}, washerZ);
    FDActionHelper::moveInToScene(washer_, at(402, 557), ActionDirection::right, [this] { awaitStir(); });
}

void FRCleanRice::awaitStir()
{
    // The id is kept so that finishStir can end this endless animation by itself.
    const ActionId swirling = water_->run(forever(FDActionHelper::createAnimate(waterPictures, 0, 1)));
    // Run on the water, whose actions pause while the washer is let go, so the 0.6 seconds count
    // stirring time.
    water_->run(after(0.6, [] { sounds().playSoundWithKey("voice_friedrice_ricecleaner_mix"); }));
    addSpriteToContentLayer("ui/public/mix_tips2.png", at(342, 354), hintZ)->setName(stirHint);

    fdUtils::changeAnchorPoint(washer_, {0.1, 0.2});
    stir_ = washer_->attach(FDComponentMix::create());
    stir_->setMoveArea(stirArea(*riceBowl_));
    stir_->setMixType(FDComponentMix::MixType::distance, tuning().getMixDistanceInterval());
    stir_->onMixDone = [this, swirling] { finishStir(swirling); };
    runWhileHeld(stir_, {water_.get()});
    // Wraps the filter that runWhileHeld has left, so it must come after that call; the old filter
    // still decides the result.
    stir_->onTouchBeganFilter = [this, resumeWater = stir_->onTouchBeganFilter](const Touch& touch) {
        removeChildInContentLayer(stirHint);
        return resumeWater(touch);
    };
}

void FRCleanRice::finishStir(ActionId swirling)
{
    // The washer stays in the hand a moment longer, in which the goal could be reached again.
    stir_->onMixDone = nullptr;
    water_->stopAction(swirling);
    fdUtils::changeAnchorPoint(washer_, {0.5, 0.5});
    washer_->run(after(0.5, [this] { turnWasherOver(); }));
}

void FRCleanRice::turnWasherOver()
{
    stir_->setEnabled(false);
    fdUtils::gradientChangeTexture(
        washer_, "res/fry rice/3-5/Velkor-device3.png", [this] { awaitWasherAtBowl(); }, 0.5);
}

void FRCleanRice::awaitWasherAtBowl()
{
    const Vec2 target = at(341, 313);
    // The stirring is over, so its component goes before the one that brings the washer to the
    // target is attached.
    washer_->removeComponent(stir_);
    tips().showMoveTip(this, washer_->worldPosition(), target);
    washer_->attach(FDComponentTouchMoveToPosition::create(target))->onMoveToPositionDone = [this] { raiseBowl(); };
}

void FRCleanRice::raiseBowl()
{
    sounds().playSoundWithKey("friedrice_ricecleaner_movetobowl");
    const auto awaitPour = [this] { awaitTiltToPour(this, riceBowl_, pourAngle, drainSeconds(), [this] { drain(); }); };
    // Lifts the bowl above the sink and faucet but keeps it below the washer at 10.
    riceBowl_->setZ(raisedBowlZ);
    riceBowl_->run(sequence(moveTo(1, at(254, 404)), call(awaitPour)));
}

void FRCleanRice::drain()
{
    for (const Vec2 place : {Vec2{231, 23}, Vec2{248, 26}, Vec2{266, 29}}) {
        // The streams are children of the washer, so lowerBowl clears them with one call.
        Sprite* stream = washer_->add(Sprite::create(numbered(waterPictures, 3)), 1);
        stream->setPosition(place);
        stream->run(forever(FDActionHelper::createAnimate(waterPictures, 3, 5)));
    }
    draining_.start();
    // Scaling works towards the anchor, so the water shrinks to a point near the right edge
    // instead of its middle.
    fdUtils::changeAnchorPoint(water_, {0.9, 0.32});
    // A finger that was lifted right after the stir has left the water paused.
    water_->resumeActions();
    // The same drainSeconds is handed to the tilt, so both change together when the pour duration
    // is tuned.
    water_->run(sequence(scaleTo(drainSeconds(), 0), call([this] { lowerBowl(); })));
}

void FRCleanRice::lowerBowl()
{
    draining_.stop();
    washer_->removeAllChildren();
    FDActionHelper::moveOutofSceneAndRemoveSelf(washer_, ActionDirection::left);
    riceBowl_->run(sequence(moveTo(2, inSink()), call([this] { finishWashing(); })));
}

void FRCleanRice::finishWashing()
{
    sounds().playSoundWithKey("voice_friedrice_ricecleaner_pourwater");
    showFireworks(riceBowl_, {});
    menuLayer->showNextButton();
}

} // namespace lantern
