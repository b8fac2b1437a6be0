/*
 * Takes the rice from the raw bowl to the cooked one as a chain of steps, where each step hands
 * over the next as the callback of a tap, a tilt, a button, the bar or an animation. init arms the
 * tap on the closed lid, and from there the order is rice, water, lid, the two buttons, cooking,
 * lid again and scooping. The steps share the cooker's parts, which showCooker looks up first, and
 * riceIndex_, which selects the pictures of the chosen rice.
 */
#include "dishes/fried_rice/FRCookRice.h"

#include "dishes/common/CookingBar.h"
#include "dishes/common/Fireworks.h"
#include "dishes/common/Pouring.h"
#include "dishes/common/Tapping.h"
#include "dishes/fried_rice/FRCleanRice.h"
#include "dishes/fried_rice/FRFryRice.h"
#include "dishes/fried_rice/Rice.h"
#include "dishes/fried_rice/RiceSpoon.h"
#include "engine/animation/Layout.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr auto steamPictures = "res/fry rice/6-12/smoke%d.png";
constexpr double lidSeconds = 0.5;
constexpr double shrinkagePerScoop = 0.1;

constexpr int cookerZ = 1;
constexpr int riceBowlZ = 5;
constexpr int grainsZ = 6;
constexpr int cupZ = 6;
constexpr int cookedRiceBowlZ = 10;
constexpr int spoonZ = 11;

// Cross-fades the two lids over the same half second. done hangs on the lid that leaves, so it
// runs once that one has faded out.
void swapLids(Node* leaving, Node* coming, Callback<> done)
{
    fdUtils::fadeIn(coming, {}, lidSeconds);
    leaving->run(sequence(fadeOut(lidSeconds), call(std::move(done))));
}

} // namespace

Ref<FRCookRice> FRCookRice::create()
{
    return make<FRCookRice>();
}

bool FRCookRice::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg1.png");
    onPreviousScene = opener<FRCleanRice>();
    onNextScene = opener<FRFryRice>();

    // Read before showCooker, which already builds a picture name from it: kind 2 gives
    // pot1_rice2.png.
    riceIndex_ = storedRice();
    showCooker();
    tips().showClickTip(this, closedLid_->worldPosition());
    awaitTap(closedLid_, [this] { openLid(); });
    return true;
}

void FRCookRice::showCooker()
{
    riceCooker_ = addChildToContentLayer(Layout::create("rice_cooker.csb"), cookerZ);
    riceCooker_->setPosition(at(320, 383));
    closedLid_ = riceCooker_->part("pot1_3_3");
    openLid_ = riceCooker_->part("pot1_4_4");
    cookerRice_ = riceCooker_->part<Sprite>("rice");
    cookerRice_->setPicture(numbered("res/fry rice/6-12/pot1_rice%d.png", riceIndex_));
    cookerWater_ = riceCooker_->part("water");
    cookerWater_->setVisible(true);
    cookerWater_->setScale(0);
}

void FRCookRice::openLid()
{
    sounds().playSoundWithKey("friedrice_riceoven_openandclose");
    // The closed lid takes a whole second to go while the open one is there after half of it, so
    // the rice bowl starts to slide in before the closed lid has quite gone.
    closedLid_->run(fadeOut(2 * lidSeconds));
    openLid_->setVisible(true);
    fdUtils::fadeIn(
        openLid_, [this] { showRiceBowl(); }, lidSeconds);
}

void FRCookRice::showRiceBowl()
{
    sounds().playSoundWithKey("friedrice_riceoven_in");
    riceBowl_ = addChildToContentLayer(createRawRiceBowl(riceIndex_), riceBowlZ);
    fdUtils::changeAnchorPoint(riceBowl_->childNamed("rice"), {0.2, 0.4});
    slideInToPour(riceBowl_, at(480, 690), -30, [this] { pourRice(); });
}

void FRCookRice::pourRice()
{
    pouringRice_.start();
    const std::string grain = numbered("res/fry rice/6-12/rice_grains%d.png", riceIndex_);
    Node* grains =
        addChildToContentLayer(fdUtils::createParticleWithTexture("particle/pour_rice.plist", grain), grainsZ);
    // Worked out only when pouring starts, from the bowl as it stands then, because the grains are
    // a child of the content layer and not of the bowl.
    grains->setPosition(riceBowl_->toWorldFromAnchor({-riceBowl_->contentSize().width / 2 + 15, 10}));

    // One duration for both heaps, so the cooker's is full just as the bowl's is empty. The bowl's
    // sequence ends the step.
    const double seconds = tuning().getPourDuration();
    cookerRice_->run(scaleTo(seconds, 1));
    riceBowl_->childNamed("rice")->run(sequence(scaleTo(seconds, 0), call([this, grains] { finishRice(grains); })));
}

void FRCookRice::finishRice(Node* grains)
{
    pouringRice_.stop();
    sounds().playSoundWithKey("voice_friedrice_cleanedrice_pour");
    grains->removeFromParent();
    // The water cup is sent in without waiting for the bowl to leave, whereas finishWater closes
    // the lid only after the cup has gone.
    FDActionHelper::moveOutofSceneAndRemoveSelf(riceBowl_, ActionDirection::right);
    showWaterBowl();
}

void FRCookRice::showWaterBowl()
{
    sounds().playSoundWithKey("friedrice_water_in");
    FDNodeBowl* cup = addChildToContentLayer(
        FDNodeBowl::create("res/fry rice/6-12/water_cup1.png", "res/fry rice/6-12/water_cup2.png"), cupZ);
    cup->addContent("res/fry rice/6-12/water.png", "water", 1);
    slideInToPour(cup, at(490, 730), -70, [this, cup] { pourWater(cup); });
}

void FRCookRice::pourWater(Node* cup)
{
    pouringWater_.start();
    const Vec2 spout = cup->contentSize().at({-0.5, 0.5});
    Node* flow =
        addChildToContentLayer(fdUtils::createFlow("res/fry rice/6-12/water1.png", 1, 3, cup, spout), cupZ - 1);
    cookerWater_->run(
        sequence(scaleTo(tuning().getPourDuration(), 1), call([this, cup, flow] { finishWater(cup, flow); })));
}

void FRCookRice::finishWater(Node* cup, Node* flow)
{
    pouringWater_.stop();
    flow->removeFromParent();
    FDActionHelper::moveOutofSceneAndRemoveSelf(cup, ActionDirection::right, [this] { closeLid(); });
}

void FRCookRice::closeLid()
{
    sounds().playSoundWithKey("voice_friedrice_water_pour");
    swapLids(openLid_, closedLid_, [this] { readyToCook(); });
}

void FRCookRice::readyToCook()
{
    // Start stays dead until the function button has been pressed; awaitButton enables it again
    // from selectRice.
    riceCooker_->part<Widget>("start")->setTouchEnabled(false);
    awaitButton("function", [this] { selectRice(); });
}

void FRCookRice::selectRice()
{
    sounds().playSoundWithKey("friedrice_function_pressfunctionbutton");
    // Each round ends on a fade in, so the label stays visible after the second. Start is armed at
    // once, while the label still blinks.
    riceCooker_->part("rice_label")->run(repeat(2, sequence(fadeIn(0.3), fadeOut(0.3), fadeIn(0.3))));
    awaitButton("start", [this] { switchOn(); });
}

void FRCookRice::switchOn()
{
    sounds().playSoundWithKey("friedrice_function_pressstartbutton");
    sounds().playSoundWithKey("voice_friedrice_function_pressstartbutton");
    cooking_.start();
    bar_ = slideInBar(this, at(320, 800), [this] { cook(); });
}

void FRCookRice::cook()
{
    Sprite* steam = riceCooker_->part("smoke")->add(Sprite::create(numbered(steamPictures, 0)));
    steam->setAnchor({0.5, 0});
    steam->run(forever(FDActionHelper::createAnimate(steamPictures, 0, 7)));

    armWithStars(bar_);
    bar_->onProgressDone = [this] { switchOff(); };
    bar_->start();
}

void FRCookRice::switchOff()
{
    cooking_.stop();
    sounds().playSoundWithKey("friedrice_riceoven_stop");
    sounds().playSoundWithKey("voice_friedrice_riceoven_stop");
    riceCooker_->part("smoke")->removeAllChildren();
    FDActionHelper::moveOutofSceneAndRemoveSelf(bar_, ActionDirection::left, [this] { readyToTakeRice(); });
}

void FRCookRice::readyToTakeRice()
{
    cookedRice_ = riceCooker_->part<Sprite>("rice_in_cooker");
    // Put in place before the lids change, so that the lid opens on cooked rice.
    cookedRice_->setPicture(numbered("res/fry rice/6-12/pot1_rice%d_1.png", riceIndex_));
    cookedRice_->setVisible(true);
    sounds().playSoundWithKey("friedrice_spoon2_in");
    swapLids(closedLid_, openLid_, [this] { makeRoomForBowl(); });
}

void FRCookRice::makeRoomForBowl()
{
    riceCooker_->run(sequence(moveTo(tuning().getMoveDuration(), at(241, 462)), call([this] {
                                  showFireworks(riceCooker_, {-30, 80});
                              })));

    cookedRiceBowl_ = addChildToContentLayer(createCookedRiceBowl(riceIndex_), cookedRiceBowlZ);
    Node* rice = cookedRiceBowl_->childNamed("rice");
    fdUtils::changeAnchorPoint(rice, {0.5, 0.1});
    // The bowl is created full, so its heap is shrunk to nothing here and the spoon grows it back
    // scoop by scoop.
    rice->setScale(0);
    FDActionHelper::moveInToScene(cookedRiceBowl_, at(453, 241), ActionDirection::right, [this] { showSpoon(); });
}

void FRCookRice::showSpoon()
{
    RiceSpoon* spoon = addChildToContentLayer(RiceSpoon::create("res/fry rice/6-12/spoon2.png"), spoonZ);
    FDActionHelper::moveInToScene(spoon, at(287, 750), ActionDirection::right,
                                  [this, spoon] { readyToScoopRice(spoon); });
}

void FRCookRice::readyToScoopRice(RiceSpoon* spoon)
{
    // The raw rice and the water still lie in the pot at full size and would show round the cooked
    // rice as it shrinks.
    cookerRice_->removeFromParent();
    cookerWater_->removeFromParent();
    fdUtils::changeAnchorPoint(cookedRice_, {0.5, 0.1});

    // scoop counts from 1, so three scoops leave the heap at 0.9, 0.8 and 0.7 of its size: the pot
    // is never emptied.
    spoon->onLoaded = [this](int scoop) { cookedRice_->run(scaleTo(0.3, 1 - scoop * shrinkagePerScoop)); };
    spoon->onBowlFull = [this, spoon] { finishScooping(spoon); };
    spoon->fill(cookedRiceBowl_->childNamed("rice"),
                {.loadPicture = numbered("res/fry rice/6-12/spoon2_rice%d.png", riceIndex_),
                 .scoopAt = at(304, 698),
                 .pourAt = at(542, 415),
                 .scoopSound = "friedrice_spoon2_spoonrice",
                 .scoopSoundDelay = 0.4});
}

void FRCookRice::finishScooping(RiceSpoon* spoon)
{
    sounds().playSoundWithKey("voice_friedrice_spoon2_spoonrice");
    FDActionHelper::moveOutofSceneAndRemoveSelf(spoon, ActionDirection::right);
    menuLayer->showNextButton();
}

// The tilt is armed only when the vessel has arrived. It is given the same pour duration that
// pourRice and pourWater use for their scaling, so all three must keep to the one value.
void FRCookRice::slideInToPour(Node* vessel, Vec2 place, double angle, Callback<> pour)
{
    FDActionHelper::moveInToScene(vessel, place, ActionDirection::right, [vessel, angle, pour = std::move(pour)] {
        awaitTiltToPour(vessel, vessel, angle, tuning().getPourDuration(), pour);
    });
}

void FRCookRice::awaitButton(std::string_view name, Callback<> onPressed)
{
    // The button is turned off first, so a second press can't repeat the step. The tip must go
    // before onPressed runs, because selectRice arms the start button from there and shows a new
    // tip that would otherwise be removed.
    const auto pressOnce = [onPressed = std::move(onPressed)](Button* pressed) {
        pressed->setTouchEnabled(false);
        tips().removeClickTip();
        onPressed();
    };
    if (Button* button = fdUtils::addClickEventToButton(riceCooker_, name, pressOnce)) {
        button->setTouchEnabled(true);
        tips().showClickTip(this, button->worldPosition());
    }
}

} // namespace lantern
