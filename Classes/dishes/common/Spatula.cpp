/*
 * Runs one stir-fry in the wok from entry to exit. bringIn stores the Stir, resets the round count
 * and slides the bar and spatula in; when the spatula has arrived, awaitStir hangs a timed mix
 * component on it and ties the motion in the wok to the finger. A finished round lands in
 * finishRound, which either reports it or ends the stir. The later steps read stir_, so it has to
 * be stored before anything else happens.
 */
#include "dishes/common/Spatula.h"

#include "dishes/common/CookingBar.h"
#include "dishes/common/Stirring.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr Vec2 blade{0.2, 0.8};
constexpr double oilShrinkSeconds = 30;
constexpr double seasoningMeltSeconds = 2;

} // namespace

void Spatula::bringIn(Stir stir)
{
    stir_ = std::move(stir);
    roundsDone_ = 0;
    sounds().playSoundWithKey(stir_.entrySound);
    // The bar spans the whole stir while the mix component times a single round: 3 rounds of 2
    // intervals give a bar of 6 intervals and a mix of 2.
    bar_ = slideInStarBar(&wok_.scene(), stir_.rounds * roundSeconds());
    spatula_ = wok_.scene().addSpriteToContentLayer(picture, {}, Wok::z);
    FDActionHelper::moveInToScene(spatula_, at(428, 297), ActionDirection::right, [this] { awaitStir(); });
}

double Spatula::roundSeconds() const
{
    return stir_.intervalsPerRound * tuning().getMixTimeInterval();
}

void Spatula::awaitStir()
{
    fdUtils::changeAnchorPoint(spatula_, blade);
    auto* mix = spatula_->attach(FDComponentMix::create());
    mix->setMixSoundFile("Frying food.mp3");
    mix->setMoveArea({at(150, 180), {300, 300}});
    mix->setMixType(FDComponentMix::MixType::time, roundSeconds());
    mix->onMixDone = [this, mix] { finishRound(*mix); };
    // The argument starts the actions, then runWhileHeld pauses them at once, so nothing moves
    // before the first touch.
    runWhileHeld(mix, setWokInMotion(), bar_);
}

std::vector<Weak<Node>> Spatula::setWokInMotion()
{
    std::vector<Weak<Node>> moving{wok_.food(), wok_.oil()};
    wok_.food()->run(forever(rotateBy(1, stir_.degreesPerSecond)));
    if (wok_.oil())
        wok_.oil()->run(scaleTo(oilShrinkSeconds, 0));
    for (const auto& seasoning : wok_.scene().getRegisterNodes()) {
        seasoning->run(fadeOut(seasoningMeltSeconds));
        moving.emplace_back(seasoning);
    }
    return moving;
}

void Spatula::finishRound(FDComponentMix& mix)
{
    if (++roundsDone_ < stir_.rounds) {
        stir_.onRound(roundsDone_);
        return;
    }
    mix.setEnabled(false);
    // leave pauses the food before onDone runs, so the callback finds it at a fixed angle.
    leave();
    stir_.onDone();
}

void Spatula::leave()
{
    wok_.food()->pauseActions();
    if (wok_.oil())
        wok_.oil()->pauseActions();
    FDActionHelper::moveOutofSceneAndRemoveSelf(spatula_, ActionDirection::right);
    FDActionHelper::moveOutofSceneAndRemoveSelf(bar_, stir_.barExit);
}

} // namespace lantern
