/*
 * Serves a dish as a sprite with an eating component on it and turns that component's events into
 * sound, crumbs and a fading plate. When the dish is eaten, clearPlate either hands over to the
 * subclass or brings in the button through finishEat, and a press on that leads to eatAgain, which
 * starts the round over. The button is made once, in init, and hidden by a scale of 0. isBusy is
 * raised while it spins in or out, so that presses in that time are ignored.
 */
#include "food_module/layer/FDEatBaseScene.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentEat.h"

namespace lantern {
namespace {

constexpr int dishZ = 5;
constexpr int crumbsZ = 10;
constexpr int topmostZ = 100;
constexpr double bannerDrop = 130;
constexpr int foodAlpha = 40;
/// The share of the dish's picture that may still hold food when it counts as eaten.
constexpr double leftoverShare = 0.12;

} // namespace

bool FDEatBaseScene::init()
{
    if (!FDBaseScene::init())
        return false;
    eatAgainButton = addChildToContentLayer(Button::create("ui/public/eat_again.png"), topmostZ);
    eatAgainButton->setPosition(contentSize().centre());
    eatAgainButton->setScale(0);
    eatAgainButton->onPressed = [this] { eatAgain(); };
    showBanner();
    return true;
}

void FDEatBaseScene::showBanner()
{
    Sprite* banner = add(Sprite::create("ui/public/text1.png"), topmostZ);
    const Vec2 middle{contentSize().width / 2, contentSize().height - bannerDrop};
    // Half the screen plus half the banner is just enough to hide it. On a screen 640 wide, a
    // banner 400 wide starts with its centre at -200, rests at 320 and leaves for 840. It is gone
    // after 3.5 seconds.
    const Vec2 outOfSight{middle.x + banner->contentSize().width / 2, 0};
    const auto glideTo = [](Vec2 position) { return eased(ease::exponentialInOut, moveTo(1, position)); };
    banner->setPosition(middle - outOfSight);
    banner->run(sequence(glideTo(middle), delay(1.5), glideTo(middle + outOfSight), removeSelf()));
}

Sprite* FDEatBaseScene::initEatSprite(std::string_view name, Vec2 position, bool isResource)
{
    const std::string path = isResource ? std::string(name) : files().writablePath(name);
    dishSprite_ = addSpriteToContentLayer(path, position, dishZ);

    eatComponent = dishSprite_->attach(FDComponentEat::create());
    eatComponent->setEatShape(Sprite::create("ui/dec/eatshape_mask.png"));
    eatComponent->setAlphaThreshold(foodAlpha);
    eatComponent->setEatRate(leftoverShare);
    eatComponent->onBite = [this](const Touch& touch) { bite(touch.location); };
    eatComponent->onEatDone = [this] { clearPlate(); };
    return dishSprite_;
}

void FDEatBaseScene::bite(Vec2 point)
{
    sounds().playSoundWithKey("common_bite");
    // The first bite already lets the player move on; the dish need not be finished. Later bites
    // find the button shown.
    menuLayer->showNextButton();
    auto* crumbs = add(ParticleSystem::create("particle/biting.plist"), crumbsZ);
    crumbs->setRemoveWhenFinished(true);
    crumbs->setPosition(point);
}

void FDEatBaseScene::clearPlate()
{
    // The leftovers can no longer be bitten, so they go with the last bite.
    dishSprite_->run(fadeOut(0.3));
    if (onEatFinished)
        onEatFinished();
    else
        finishEat();
}

void FDEatBaseScene::finishEat()
{
    isBusy = true;
    // A pulse left from an earlier round would fight the new spin over the scale.
    eatAgainButton->stopAllActions();
    eatAgainButton->setScale(0);
    eatAgainButton->setRotation(180);
    // The turn starts at 180 degrees and ends upright. The endless pulse has to stand last, since
    // nothing after it would run.
    eatAgainButton->run(sequence(eased(ease::exponentialOut, together(rotateBy(1, -180), scaleTo(1, 1))),
                                 call([this] { isBusy = false; }),
                                 forever(sequence(scaleTo(1.5, 1.2), scaleTo(1.5, 1)))));
}

void FDEatBaseScene::eatAgain()
{
    if (isBusy)
        return;
    onEatAgain();
    if (eatComponent) {
        eatComponent->reset();
        // This undoes the fade from clearPlate; resetting the component alone would leave the dish
        // transparent.
        dishSprite_->setOpacity(255);
    }
    isBusy = true;
    eatAgainButton->stopAllActions();
    eatAgainButton->run(sequence(eased(ease::exponentialIn, together(rotateBy(0.5, 180), scaleTo(0.5, 0))),
                                 call([this] { isBusy = false; })));
}

} // namespace lantern
