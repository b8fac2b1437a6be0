/*
 * Chains the frying stages around the wok, which the oil, vegetables and spatula share. Oil,
 * strainer and pour follow one another by callback; then the next button leads to the vegetables
 * and from there to the seasonings, because those steps are queued with addStep. The seasonings
 * call showSpoon when they are done, and the spatula ends in finishFrying, which saves the dish.
 */
#include "dishes/fried_noodles/FDFryNoodle.h"

#include "dishes/common/Dish.h"
#include "dishes/fried_noodles/FDPourNoodle.h"
#include "dishes/fried_noodles/FDTakeNoodle.h"
#include "dishes/fried_noodles/Noodles.h"
#include "food_module/Kitchen.h"
#include "food_module/node/FDNodeBowl.h"

namespace lantern {
namespace {

constexpr int strainerZ = 7;

} // namespace

bool FDFryNoodle::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg5.png");
    onPreviousScene = opener<FDPourNoodle>();
    onNextScene = opener<FDTakeNoodle>();

    // Read first, because noodlesAtStage builds its path from this field and would otherwise show
    // kind 1.
    noodleIndex_ = chosenNoodles();
    wok_.setUpEmpty(noodlesAtStage(0), at(320, 360));
    oil_.bringIn([this] { showStrainer(); });
    return true;
}

void FDFryNoodle::showStrainer()
{
    strainer_ = addChildToContentLayer(createStrainer(noodleIndex_, 1), strainerZ);
    fdUtils::changeAnchorPoint(strainer_->childNamed("noodle"), {0.1, 0.5});
    sounds().playSoundWithKey("friednoodles_sieve_in");
    wok_.awaitFoodFrom(strainer_, [this] { pourNoodles(); });
}

void FDFryNoodle::pourNoodles()
{
    sounds().playSound("Bread fall.mp3");
    // Both fades take the same time, so the noodles leave the strainer as they appear in the wok.
    strainer_->childNamed("noodle")->run(fadeOut(Wok::tipInSeconds));
    wok_.food()->run(sequence(fadeIn(Wok::tipInSeconds), call([this] { finishPour(); })));
}

void FDFryNoodle::finishPour()
{
    sounds().playSoundWithKey("voice_friednoodles_cookednoodles_pour");
    FDActionHelper::moveOutofSceneAndRemoveSelf(strainer_, ActionDirection::right, [this] { offerVegetables(); });
}

void FDFryNoodle::offerVegetables()
{
    addStep([this] { showVeg(); });
    menuLayer->showNextButton();
}

void FDFryNoodle::showVeg()
{
    vegetables_.show();
    addStep([this] { showOthers(); });
}

void FDFryNoodle::showOthers()
{
    vegetables_.remove();
    sounds().playSoundWithKey("friednoodles_seasoning_in");
    seasonings_.offerSaltSoyAndPepper({.salt = "voice_friednoodles_salt_shake",
                                       .soySauce = "voice_friednoodles_soysauce_pour",
                                       .pepper = "voice_friednoodles_blackepepper_shake"});
}

void FDFryNoodle::showSpoon()
{
    // The picture is one stage behind the round number: round 3 shows stage 2.
    spatula_.bringIn({.entrySound = "friednoodles_spatula_in",
                      .rounds = 4,
                      .onRound = [this](int round) { wok_.cookTo(noodlesAtStage(round - 1)); },
                      .onDone = [this] { finishFrying(); }});
}

void FDFryNoodle::finishFrying()
{
    sounds().playSoundWithKey("voice_friednoodles_welldone");
    menuLayer->showNextButton();
    wok_.saveAs(dishes::friedNoodles);
}

std::string FDFryNoodle::noodlesAtStage(int stage) const
{
    // The inner call fills in the kind and leaves the second placeholder for the stage: kind 2 at
    // stage 3 gives fry_noodle2_3.png.
    return numbered(numbered("res/fried noodles_cut/7_1/fry_noodle%d_%d.png", noodleIndex_), stage);
}

} // namespace lantern
