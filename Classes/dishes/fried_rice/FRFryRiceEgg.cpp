/*
 * Finishes the rice in the wok: egg is poured in and scrambled, vegetables and seasonings follow,
 * and a second stir ends the dish. Each step arms the next through a callback, except that
 * showSpoon2 is started by seasonings_, which gets it when the scene is constructed. The egg is a
 * sprite of its own on the wok's food, so its picture changes apart from the rice.
 */
#include "dishes/fried_rice/FRFryRiceEgg.h"

#include "dishes/common/Dish.h"
#include "dishes/common/Pouring.h"
#include "dishes/fried_rice/FRMakeEggs.h"
#include "dishes/fried_rice/FRTakeRice.h"
#include "dishes/fried_rice/Rice.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr std::string_view eggInWok = "res/fry rice/17-20/pot_egg%d.png";
constexpr std::string_view eggFalling = "res/fry rice/17-20/fall_%d.png";
constexpr int bowlZ = 6;
constexpr int fallingZ = 7;
constexpr double pourAngle = -30;
// From the bowl at (490, 563) this puts the falling egg at (319, 420), a little above the wok's
// place at (326, 360).
constexpr Vec2 fallingOffset{-171, -143};

} // namespace

bool FRFryRiceEgg::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg5.png");
    onPreviousScene = opener<FRMakeEggs>();
    onNextScene = opener<FRTakeRice>();

    riceIndex_ = storedRice();
    wok_.setUpWith(numbered("res/fry rice/13-16/pot2_rice%d_3.png", riceIndex_), at(326, 360));
    wokEgg_ = wok_.food()->add(Sprite::create(numbered(eggInWok, 0)), 1);
    wokEgg_->setPosition(wok_.food()->contentSize().centre());
    // Nothing to see at first; pourEgg grows it to full size while the egg in the bowl shrinks
    // over the same time.
    wokEgg_->setScale(0);
    showEggBowl();
    return true;
}

void FRFryRiceEgg::showEggBowl()
{
    bowl_ = addChildToContentLayer(createPorcelainBowl(), bowlZ);
    fdUtils::changeAnchorPoint(bowl_->addContent("res/fry rice/17-20/mix5.png", "egg", 1, {0, 12}), {0.2, 0.5});
    sounds().playSoundWithKey("friedrice_stirredegg_in");
    FDActionHelper::moveInToScene(bowl_, at(490, 563), ActionDirection::right, [this] { awaitPour(); });
}

void FRFryRiceEgg::awaitPour()
{
    awaitTiltToPour(this, bowl_, pourAngle, tuning().getPourDuration(), [this] { pourEgg(); });
}

void FRFryRiceEgg::pourEgg()
{
    const double seconds = tuning().getPourDuration();
    pouring_.start();
    wokEgg_->run(scaleTo(seconds, 1));
    fallingEgg_ = addSpriteToContentLayer(numbered(eggFalling, 1), bowl_->position() + fallingOffset, fallingZ);
    // Loops until finishPour removes the sprite.
    fallingEgg_->run(forever(FDActionHelper::createAnimate(eggFalling, 1, 3)));
    bowl_->childNamed("egg")->run(sequence(scaleTo(seconds, 0), call([this] { finishPour(); })));
}

void FRFryRiceEgg::finishPour()
{
    sounds().playSoundWithKey("voice_friedrice_stirredegg_pour");
    pouring_.stop();
    fallingEgg_->removeFromParent();
    FDActionHelper::moveOutofSceneAndRemoveSelf(bowl_, ActionDirection::right, [this] { showSpoon(); });
}

void FRFryRiceEgg::showSpoon()
{
    spatula_.bringIn({.entrySound = "friedrice_stirredegg_in",
                      .rounds = 3,
                      .barExit = ActionDirection::top,
                      .onRound = [this](int round) { scrambleEgg(round); },
                      .onDone = [this] { finishEgg(); }});
}

void FRFryRiceEgg::scrambleEgg(int stage)
{
    // Changes only the egg's picture; the rice below keeps its own until finishFrying.
    fdUtils::gradientChangeTexture(wokEgg_, numbered(eggInWok, stage), {}, Wok::crossFadeSeconds);
}

void FRFryRiceEgg::finishEgg()
{
    wok_.food()->stopAllActions();
    sounds().playSoundWithKey("voice_friedrice_stirredegg_pour");
    showVeg();
}

void FRFryRiceEgg::showVeg()
{
    vegetables_.show();
    addStep([this] { showOthers(); });
}

void FRFryRiceEgg::showOthers()
{
    sounds().playSoundWithKey("friedrice_seasoning_in");
    vegetables_.remove();
    seasonings_.offerSaltSoyAndPepper({.salt = "voice_friedrice_salt_shake",
                                       .soySauce = "voice_friedrice_soysauce_pour",
                                       .pepper = "voice_friedrice_blackpepper_shake"});
}

// The second turn of the same spatula_. It passes no onRound, so the rice changes its picture
// once, at the end.
void FRFryRiceEgg::showSpoon2()
{
    spatula_.bringIn(
        {.entrySound = "friedrice_spatula_in", .intervalsPerRound = 2, .onDone = [this] { finishFrying(); }});
}

void FRFryRiceEgg::finishFrying()
{
    sounds().playSoundWithKey("voice_friedrice_spatula_stir");
    // The wok gets its seasoned picture before saveAs, since the other way round the unseasoned
    // rice would still be its picture when the dish is saved.
    wok_.cookTo(numbered("res/fry rice/21-23/pot2_soy_rice%d.png", riceIndex_));
    menuLayer->showNextButton();
    wok_.saveAs(dishes::friedRice);
}

} // namespace lantern
