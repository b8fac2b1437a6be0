/*
 * Runs the counter as a loop of servings. The customer walks in while the plate already lies
 * there, the greeting unlocks the plate, and dragging it to its target hands it over. From then on
 * two things run side by side: the customer walks off, and the child collects the hearts. npc_ and
 * heartsCollected_ record how far each has come, and whichever finishes last starts the next
 * serving. The plate with its dish is also saved as a picture, which the customer carries away.
 */
#include "screens/ServeScene.h"

#include "dishes/common/HandOver.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/render/RenderTexture.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "screens/BackButton.h"
#include "screens/ChooseServeOrEat.h"
#include "screens/Customer.h"
#include "screens/PlatedDish.h"

#include <array>

namespace lantern {
namespace {

constexpr int customerZ = 6;
constexpr int counterZ = 10;
constexpr int plateZ = 11;
constexpr int boxZ = 99;
constexpr int heartZ = 100;

constexpr double walkSeconds = 5;
constexpr int heartCount = 3;
constexpr double heartGap = 220;

constexpr std::array greetings{"Hello.mp3", "Hi 2.mp3", "Hi.mp3"};
constexpr std::array thanks{"Creative.mp3", "Thank you.mp3", "Not bad.mp3"};
constexpr std::string_view carriedPlatePicture = "serveTexture.png";

/// Small, in the middle of a canvas of the plate's own size.
void saveCarriedPlate(Sprite& plate)
{
    constexpr double scale = 0.35;
    const Size size = plate.contentSize();
    const auto canvas = RenderTexture::create(size);
    const Transform centred =
        Transform::placement(size.centre(), 0, {scale, scale}) * Transform::translation(-size.centre());
    // The inverse cancels the plate's own place and scale on the counter, so only the centred
    // transform counts. A plate picture of 400 by 300 covers 140 by 105 in the middle of the
    // canvas.
    canvas->paint(plate, centred * plate.toParentTransform().inverse());
    canvas->save(carriedPlatePicture);
}

/// The developer's menu opens the counter with no dish handed over, and the back button needs one too.
void standInFriedRice()
{
    setOut(dishes::friedRice);
    ServeScene::foodFile = ChooseServeOrEat::foodFile;
}

} // namespace

Ref<ServeScene> ServeScene::create()
{
    return make<ServeScene>();
}

bool ServeScene::init()
{
    if (!FDBaseScene::init())
        return false;
    if (foodFile.empty())
        standInFriedRice();
    setBackground("res/serving_cut/serving_down.png");
    onNextScene = moveOnToNextCustomer;
    addSpriteToContentLayer("res/serving_cut/serving_up.png", contentSize().centre(), counterZ);
    addBackButton(*this, opener<ChooseServeOrEat>());
    showNpc();
    return true;
}

// Starts each serving, the first from init and the later ones from serveAgainWhenDone. The count
// goes back to zero here, and the previous customer must already be gone, since npc_ is
// overwritten.
void ServeScene::showNpc()
{
    heartsCollected_ = 0;
    npc_ = addChildToContentLayer(createCurrentCustomer("run"), customerZ);
    const double y = 520 + getDesignOffsetY();
    npc_->setPosition({contentSize().width + npc_->contentSize().width, y});
    npc_->run(sequence(moveTo(walkSeconds, {contentSize().width / 2, y}), call([this] { greet(); })));
    addPlate();
}

void ServeScene::addPlate()
{
    plate_ = addSpriteToContentLayer(servingPlatePicture, at(320, 333), plateZ);
    plate_->setScale(0.7);
    // Lets the dish, a child of the plate, fade along with it in handOver.
    plate_->setCascadeOpacity(true);
    plate_->add(createPlatedDish(foodFile))->setPosition(plate_->contentSize().centre() + Vec2{0, 20});
    // Has to follow the adding of the dish, or the customer would carry an empty plate.
    saveCarriedPlate(*plate_);

    plateDrag_ = plate_->attach(FDComponentTouchMoveToPosition::create(at(320, 695)));
    // Locked until the customer has arrived; greet unlocks it.
    plateDrag_->setEnabled(false);
    plateDrag_->onMoveToPositionDone = [this] { handOver(); };
}

void ServeScene::greet()
{
    sounds().playSound(randomElement(greetings));
    tips().showMoveTip(this, plate_->position(), plateDrag_->getTargetPosition());
    plateDrag_->setEnabled(true);
    npc_->play("breath", Repeat::forever);
}

void ServeScene::handOver()
{
    plate_->run(sequence(together(fadeOut(0.5), scaleTo(0.5, 0)), removeSelf()));
    putPlateInHand();
    sounds().playSound(randomElement(thanks));
    const Vec2 outOfSight{-npc_->contentSize().width, npc_->position().y};
    npc_->run(sequence(moveTo(walkSeconds, outOfSight), call([this] { seeOff(); })));
    showStar();
}

void ServeScene::putPlateInHand()
{
    const auto carried = Sprite::create(files().writablePath(carriedPlatePicture));
    // The saved picture shows the plate at 0.35, so halving it gives 0.175 of the plate picture's
    // size, before any scale of the skeleton.
    carried->setScale(0.5);
    carried->setRotation(90);
    npc_->bone("Layer1")->setDisplay(carried);
    npc_->play("take", Repeat::forever);
}

void ServeScene::seeOff()
{
    // Empties npc_ before the check below, which takes an empty npc_ to mean that the customer has
    // left.
    std::exchange(npc_, nullptr)->removeFromParent();
    serveAgainWhenDone();
}

// The rewards go into this screen's own scene: during a fade the director's running scene is already the next one.
void ServeScene::showStar()
{
    sounds().playSoundWithKey("serve_diamond_hearts");
    box_ = parent()->add(Sprite::create("ui/serving/box.png"), boxZ);
    box_->setPosition(at(320, 880));
    box_->setScale(0);
    box_->run(scaleTo(0.3, 1));

    const Vec2 middle = contentSize().centre();
    for (int index = 0; index < heartCount; ++index) {
        Sprite* heart = parent()->add(Sprite::create("ui/serving/heart.png"), heartZ);
        heart->setPosition(middle + Vec2{0, 200});
        heart->setScale(0);
        // The three hearts spread to -220, 0 and 220 from the middle. They set off after 0.3, 0.6
        // and 0.9 seconds, so the last one lands at 1.5.
        const Vec2 target = middle + Vec2{(index - 1) * heartGap, 0};
        heart->run(sequence(delay(0.3 * (index + 1)),
                            together(eased(ease::exponentialOut, moveTo(0.6, target)), scaleTo(0.6, 1)),
                            call([this, heart] { landHeart(heart); })));
    }
}

void ServeScene::landHeart(Sprite* heart)
{
    if (std::exchange(serveTipPending, false))
        tips().showClickTip(parent(), heart->position());
    auto* tap = heart->attach(FDComponentTouchClick::create());
    tap->onClick = [this, heart, tap](const Touch&) {
        // The heart stays on the screen for another 0.8 seconds on its way to the box. Without
        // this, a second tap would collect and count it twice.
        tap->setEnabled(false);
        collectHeart(heart);
    };
}

void ServeScene::collectHeart(Sprite* heart)
{
    sounds().playSound("Coin toss into piggy bank.mp3");
    tips().removeAllTips();
    // The heart is already removed when the last step runs, so that step uses only the screen.
    heart->run(sequence(together(moveTo(0.5, box_->position()), scaleTo(0.5, 0.2)), fadeOut(0.3), removeSelf(),
                        call([this] { shakeBox(); })));
}

void ServeScene::shakeBox()
{
    box_->add(ParticleSystem::create("particle/yanhua.plist"), 1)->setPosition(box_->contentSize().centre());
    box_->run(sequence(FDActionHelper::createShakeAction(8), call([this] { countHeart(); })));
}

void ServeScene::countHeart()
{
    // Counted after the shake, so the box does not shrink away before the third heart has shaken
    // it.
    if (++heartsCollected_ < heartCount)
        return;
    box_->run(sequence(scaleTo(0.3, 0), removeSelf()));
    serveAgainWhenDone();
    menuLayer->showNextButton();
}

void ServeScene::serveAgainWhenDone()
{
    // Both must be done, in either order. If the hearts are in after 4 seconds, the customer is
    // still walking and seeOff starts the next serving; if they take 8, countHeart does.
    if (!npc_ && heartsCollected_ == heartCount)
        showNpc();
}

} // namespace lantern
