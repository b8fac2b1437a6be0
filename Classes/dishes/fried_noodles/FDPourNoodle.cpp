/*
 * Tips the cooked noodles out of the pot by cross-fading two sets of contents. Pot and strainer
 * both hold parts named "noodle" and "water"; those of the strainer start hidden and fade in while
 * those of the pot fade out. A tilt of the pot starts this, the end of the draining sends the pot
 * away, and its exit calls finish. The kind comes from the store that the choosing step wrote.
 */
#include "dishes/fried_noodles/FDPourNoodle.h"

#include "dishes/common/Fireworks.h"
#include "dishes/common/Pouring.h"
#include "dishes/fried_noodles/FDChooseNoddle.h"
#include "dishes/fried_noodles/FDFryNoodle.h"
#include "dishes/fried_noodles/Noodles.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr int drainBowlZ = 3;
constexpr int strainerZ = 4;
constexpr double pourSeconds = 0.5;
constexpr double drainSeconds = 3;

} // namespace

Ref<FDPourNoodle> FDPourNoodle::create()
{
    return make<FDPourNoodle>();
}

bool FDPourNoodle::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg1.png");
    onPreviousScene = opener<FDChooseNoddle>();
    onNextScene = opener<FDFryNoodle>();

    const int kind = chosenNoodles();
    showStrainer(kind);
    showPot(kind);
    return true;
}

void FDPourNoodle::showStrainer(int kind)
{
    drainBowl_ = addSpriteToContentLayer("res/fried noodles_cut/3/bowl_down.png", at(238, 327), drainBowlZ);
    // The noodles at 2 lie above the water, which is added at 1.
    strainer_ = addChildToContentLayer(createStrainer(kind, 2), strainerZ);
    strainer_->setPosition(drainBowl_->position());
    strainer_->addContent("res/fry rice/6-12/pot1_watwer.png", "water", 1, {-14, 0});
    for (const char* content : {"noodle", "water"})
        strainer_->setContentVisible(content, false, false);
}

void FDPourNoodle::showPot(int kind)
{
    constexpr Vec2 nearLip{0.2, 0.5};
    pot_ = addChildToContentLayer(
        FDNodeBowl::create("res/fried noodles_cut/1/pot_down.png", "res/fried noodles_cut/1/pot_up.png"));
    fdUtils::changeAnchorPoint(pot_->addContent(noodlesInPotPicture(kind), "noodle", 1), nearLip);
    fdUtils::changeAnchorPoint(pot_->addContent("res/fried noodles_cut/1/pot_water0.png", "water", 1), nearLip);
    sounds().playSoundWithKey("friednoodles_sieve_in");
    FDActionHelper::moveInToScene(pot_, at(408, 668), ActionDirection::right, [this] { awaitPour(); });
}

void FDPourNoodle::awaitPour()
{
    awaitTiltToPour(this, pot_, -70, pourSeconds, [this] { pour(); });
}

void FDPourNoodle::pour()
{
    pouring_.start();
    for (const char* content : {"noodle", "water"}) {
        pot_->childNamed(content)->run(fadeOut(pourSeconds));
        strainer_->childNamed(content)->run(fadeIn(pourSeconds));
    }
    // Runs alongside the fade-in: the water waits 0.5 seconds until it is fully seen, then shrinks
    // to nothing in 3, so the pot leaves after 3.5 seconds.
    strainer_->childNamed("water")->run(
        sequence(delay(pourSeconds), scaleTo(drainSeconds, 0), call([this] { takePotAway(); })));
}

void FDPourNoodle::takePotAway()
{
    // Strainer and bowl share a position and move to the same spot in the same time, so the
    // strainer stays on the bowl.
    const Vec2 middle{contentSize().width / 2, strainer_->position().y};
    drainBowl_->run(moveTo(tuning().getMoveDuration(), middle));
    strainer_->run(moveTo(tuning().getMoveDuration(), middle));
    FDActionHelper::moveOutofSceneAndRemoveSelf(pot_, ActionDirection::right, [this] { finish(); });
}

void FDPourNoodle::finish()
{
    // The loop started in pour ends here, once the pot has left the screen.
    pouring_.stop();
    sounds().playSoundWithKey("voice_friednoodles_cookednoodles_pour");
    showFireworks(this);
    menuLayer->showNextButton();
}

} // namespace lantern
