/*
 * Fills an empty wok with oil and then the cooked rice, and fries it in three rounds of stirring.
 * Each step starts the next from its callback; the bottle, bowl and spatula all work on the one
 * wok_, whose food node carries the rice picture.
 */
#include "dishes/fried_rice/FRFryRice.h"

#include "dishes/fried_rice/FRCookRice.h"
#include "dishes/fried_rice/FRMakeEggs.h"
#include "dishes/fried_rice/Rice.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr int bowlZ = 5;

} // namespace

bool FRFryRice::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg2.png");
    onPreviousScene = opener<FRCookRice>();
    onNextScene = opener<FRMakeEggs>();

    riceIndex_ = storedRice();
    wok_.setUpEmpty(riceAtStage(1), at(326, 360));
    oil_.bringIn([this] { showRiceBowl(); });
    return true;
}

void FRFryRice::showRiceBowl()
{
    bowl_ = addChildToContentLayer(createCookedRiceBowl(riceIndex_), bowlZ);
    fdUtils::changeAnchorPoint(bowl_->childNamed("rice"), {0.12, 0.5});
    sounds().playSoundWithKey("friedrice_cookedrice_in");
    wok_.awaitFoodFrom(bowl_, [this] { pourRice(); });
}

void FRFryRice::pourRice()
{
    pouring_.start();
    // Pouring is two fades of equal length, in for the wok's rice and out for the bowl's; the
    // second one ends the step.
    wok_.food()->run(fadeIn(Wok::tipInSeconds));
    bowl_->childNamed("rice")->run(sequence(fadeOut(Wok::tipInSeconds), call([this] { finishPour(); })));
}

void FRFryRice::finishPour()
{
    pouring_.stop();
    sounds().playSoundWithKey("voice_friedrice_cookedrice_pour");
    FDActionHelper::moveOutofSceneAndRemoveSelf(bowl_, ActionDirection::right, [this] { showSpoon(); });
}

void FRFryRice::showSpoon()
{
    spatula_.bringIn({.entrySound = "friedrice_spatula_in",
                      .rounds = 3,
                      .onRound = [this](int round) { wok_.cookTo(riceAtStage(round)); },
                      .onDone = [this] { finishFrying(); }});
}

void FRFryRice::finishFrying()
{
    sounds().playSoundWithKey("voice_friedrice_spatula_stir");
    menuLayer->showNextButton();
}

std::string FRFryRice::riceAtStage(int stage) const
{
    // The inner call fills in the kind and the outer one the stage: kind 2 at stage 3 is
    // pot2_rice2_3.png, the picture with which FRFryRiceEgg begins.
    return numbered(numbered("res/fry rice/13-16/pot2_rice%d_%d.png", riceIndex_), stage);
}

} // namespace lantern
