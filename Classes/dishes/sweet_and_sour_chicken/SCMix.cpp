/*
 * Runs the coating step in two halves. The first is a chain of drags and animations that puts the
 * chicken into the pot and the flour over it. The second starts the whole coating as running
 * actions, holds them at once, and lets setCoating() resume or pause them as shakes and taps come
 * in. The end of the chicken's cross-fade, not a count of shakes, calls finishCoating(), so the
 * time needed is the same however it is divided.
 */
#include "dishes/sweet_and_sour_chicken/SCMix.h"

#include "dishes/common/Fireworks.h"
#include "dishes/common/Tapping.h"
#include "dishes/sweet_and_sour_chicken/SCCutVeg.h"
#include "dishes/sweet_and_sour_chicken/SCHitAndCut.h"
#include "engine/core/Log.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentAccelerateShake.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/node/FDNodeContentSpoon.h"

namespace lantern {
namespace {

const std::string folder = "res/sweet and sour chicken_cut/3-4/";
constexpr std::string_view cloudFrames = "res/sweet and sour chicken_cut/5/brown_floue%d.png";
constexpr std::string_view coatedChicken = "res/sweet and sour chicken_cut/5/pot_chicken_chunk1.png";

constexpr int boardZ = 3;
constexpr int potZ = 4;
constexpr int chickenZ = 5;
constexpr int flourZ = 6;
constexpr int spoonZ = 7;
constexpr int cloudZ = 10;

} // namespace

bool SCMix::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg2.png");
    onPreviousScene = opener<SCHitAndCut>();
    onNextScene = opener<SCCutVeg>();

    board_ = addSpriteToContentLayer(folder + "chopping_board.png", at(320, 350), boardZ);
    chicken_ = addSpriteToContentLayer(folder + "chicken_chunk.png", board_->position(), chickenZ);
    pot_ = addSpriteToContentLayer(folder + "pot.png", at(441, 710), potZ);
    sounds().playSoundWithKey("sweetandsourchicken_bigbowl_in");
    FDActionHelper::moveInToSceneExponentialOut(pot_, at(441, 730), ActionDirection::right, [this] { awaitChicken(); });
    return true;
}

void SCMix::awaitChicken()
{
    tips().showMoveTip(this, chicken_->position(), pot_->position());
    auto* drag = chicken_->attach(FDComponentTouchMoveToPosition::create(pot_->position()));
    drag->onMoveToPositionDone = [this, drag] {
        chicken_->removeComponent(drag);
        dropChickenIn();
    };
}

void SCMix::dropChickenIn()
{
    sounds().playSoundWithKey("sweetandsourchicken_bigbowl_chickenin");
    sounds().playSoundWithKey("voice_sweetandsourchicken_bigbowl_chickenin");
    // chicken_ holds a reference, so the sprite outlives its removal. Its new position is in the
    // pot's own space, and as the pot's child it travels along when the pot moves to the middle.
    chicken_->removeFromParent();
    chicken_->setPosition(pot_->contentSize().centre());
    pot_->addChild(chicken_, 1);
    FDActionHelper::moveOutofSceneAndRemoveSelf(board_, ActionDirection::left);
    pot_->run(sequence(moveTo(0.5, contentSize().centre()), call([this] { bringFlour(); })));
}

void SCMix::bringFlour()
{
    flourBowl_ = addSpriteToContentLayer(folder + "flour.png", {}, flourZ);
    FDActionHelper::moveInToSceneExponentialOut(flourBowl_, at(470, 255), ActionDirection::right);
    sounds().playSoundWithKey("sweetandsourchicken_flour_in");

    spoon_ = addChildToContentLayer(FDNodeContentSpoon::create(folder + "aluminum_flour_scoop1.png"), spoonZ);
    spoon_->setContent(folder + "bowl_flour.png", {-40, -26});
    FDActionHelper::moveInToSceneExponentialOut(spoon_, at(545, 415), ActionDirection::right, [this] { awaitFlour(); });
}

void SCMix::awaitFlour()
{
    tips().showMoveTip(this, spoon_->position(), pot_->position());
    spoon_->setPourDuration(0.5);
    spoon_->readyToPour(at(420, 730));
    spoon_->setMoveContentOffset({-30, -30});
    spoon_->onPourBegan = [] {
        sounds().playSound("Pour flour.mp3");
        tips().removeMoveTip();
    };
    spoon_->onPourFinished = [this] { heapFlour(); };
}

void SCMix::heapFlour()
{
    sounds().playSoundWithKey("voice_sweetandsourchicken_flour_in");
    FDActionHelper::moveOutofSceneAndRemoveSelf(spoon_, ActionDirection::right);
    FDActionHelper::moveOutofSceneAndRemoveSelf(flourBowl_, ActionDirection::right);

    // Made here but hidden, ready for setCoating() to show it while the coating runs and hide it
    // in the pauses.
    flourCloud_ = addSpriteToContentLayer(numbered(cloudFrames, 0), pot_->position(), cloudZ);
    flourCloud_->run(forever(FDActionHelper::createAnimate(cloudFrames, 0, 3)));
    flourCloud_->setVisible(false);

    // The heap lies on the content layer and not in the pot, which has come to rest by now.
    flourHeap_ = addSpriteToContentLayer(folder + "flour0.png", pot_->position() - Vec2{80, 0}, flourZ);
    flourHeap_->setScale(0.9);
    flourHeap_->setOpacity(0);
    flourHeap_->run(sequence(fadeIn(0.3), call([this] { prepareCoating(); })));
}

void SCMix::prepareCoating()
{
    sounds().playSoundWithKey("voice_sweetandsourchicken_bigbowl_shake");
    tips().showShakeDeviceTip(this, pot_->worldPosition());

    // One duration serves the heap's fade and the chicken's cross-fade, so the flour vanishes as
    // the coated picture completes.
    const double seconds = tuning().getMixDuration();
    chicken_->run(forever(FDActionHelper::createShakeAction(5)));
    flourHeap_->run(fadeOut(seconds));
    fdUtils::gradientChangeTexture(
        chicken_, coatedChicken, [this] { finishCoating(); }, seconds);
    // Holds the actions just started until the first shake or tap. This has to follow the
    // cross-fade, which gives the chicken the child that setCoating() looks up. If the duration
    // were 4 seconds, shakes of 1.5 and 2.5 seconds would finish the coating.
    setCoating(false);
    awaitShake();
}

void SCMix::awaitShake()
{
    // A tap only starts the coating, which then runs until a shake ends or the coating is done.
    tap_ = awaitTap(pot_, [this] { setCoating(true); });

    shake_ = pot_->attach(FDComponentAccelerateShake::create());
    shake_->setEnabled(true);
    shake_->onShakeBegan = [this] {
        logDebug("start shake");
        setCoating(true);
    };
    shake_->onShakeEnded = [this] {
        logDebug("end shake");
        setCoating(false);
    };
}

void SCMix::setCoating(bool running)
{
    if (running) {
        rattle_.start();
        tips().removeShakeDevcieTip();
    } else {
        rattle_.stop();
    }
    flourCloud_->setVisible(running);

    // During the cross-fade the chicken's first child is the coated picture coming in. It is
    // paused and resumed along with its parent, so that the fade keeps step with the shaking.
    // front() needs that child to exist.
    Node* incomingPicture = chicken_->children().front();
    for (Node* node : std::initializer_list<Node*>{flourHeap_, chicken_, incomingPicture})
        running ? node->resumeActions() : node->pauseActions();
}

void SCMix::finishCoating()
{
    // The cross-fade's incoming picture is gone now, so nothing may reach setCoating again.
    tap_->setEnabled(false);
    shake_->setEnabled(false);

    rattle_.stop();
    // The chicken's shaking and the cloud's frames repeat forever, so they have to be stopped by
    // hand.
    chicken_->stopAllActions();
    flourCloud_->stopAllActions();
    flourCloud_->setVisible(false);
    sounds().playSoundWithKey("voice_sweetandsourchicken_flour_in");
    showFireworks(flourHeap_);
    menuLayer->showNextButton();
}

} // namespace lantern
