/*
 * Each portion makes one round: the spatula moves to the wok and is loaded, the child drags it to
 * the plate, and it is unloaded. As the food in the wok shrinks, that on the plate grows by the
 * same share. After a portion, `takeNext` lets the subclass begin the next round, and after the
 * third the plate is presented.
 */
#include "dishes/common/PlatingScene.h"

#include "dishes/common/Fireworks.h"
#include "dishes/common/Spatula.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"

namespace lantern {
namespace {

constexpr int portionCount = 3;
// Three shares make 0.999, so the full plate shows the picture at practically its own size.
constexpr double portionShare = 0.333;
constexpr double portionSeconds = 0.3;
constexpr Vec2 onBlade{78, 280};
constexpr double scaleOnBlade = 0.5;

} // namespace

bool PlatingScene::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg2.png");

    wok_ = addSpriteToContentLayer(Wok::picture, at(487, 268), Wok::z);
    wokFood_ = addSpriteToContentLayer(dishPicture_, at(487, 363), Wok::z);
    plate_ = addSpriteToContentLayer("res/fried noodles_cut/8/plat.png", at(153, 600), Wok::z);
    // The food is a child of the plate, so it travels along when the plate moves to the middle. It
    // starts at scale 0, as an empty plate.
    platePortion_ = plate_->add(Sprite::create(dishPicture_));
    platePortion_->setPosition(plate_->contentSize().centre());
    platePortion_->setScale(0);
    spatula_ = addSpriteToContentLayer(Spatula::picture, at(1136, 268), Wok::z);
    return true;
}

void PlatingScene::takePortion(Portion portion)
{
    portion_ = std::move(portion);
    // The first time, the spatula comes from x 1136, far to the right of the 640 wide design area;
    // later it comes back from wherever the child left it.
    spatula_->run(sequence(moveTo(tuning().getMoveDuration(), at(545, 268)), call([this] { loadSpatula(); })));
}

void PlatingScene::loadSpatula()
{
    spatulaPortion_ = spatula_->add(Sprite::create(dishPicture_));
    spatulaPortion_->setPosition(onBlade);
    spatulaPortion_->setScale(scaleOnBlade);
    fdUtils::fadeIn(spatulaPortion_, {}, portionSeconds);
    // Portion 1 leaves the wok's food at (3 - 1) * 0.333 = 0.666, portion 2 at 0.333 and portion 3
    // at 0.
    wokFood_->run(scaleTo(portionSeconds, (portionCount - portion_.number) * portionShare));

    tips().showMoveTip(this, spatula_->toWorldFromAnchor(portion_.hintOffset), portion_.hintEnd);
    // Each portion attaches a new drag component, which `finishPortion` takes off again, so the
    // spatula cannot be dragged on its way back to the wok.
    auto* drag = spatula_->attach(FDComponentTouchMoveToPosition::create(at(290, 510)));
    drag->onMoveToPositionDone = [this] { unloadSpatula(); };
}

void PlatingScene::unloadSpatula()
{
    sounds().playSoundWithKey(portion_.landingSound);
    // Every load adds a new sprite to the blade, so the old one has to remove itself.
    spatulaPortion_->run(sequence(scaleTo(portionSeconds, 0), removeSelf()));
    platePortion_->run(
        sequence(scaleTo(portionSeconds, portion_.number * portionShare), call([this] { finishPortion(); })));
}

void PlatingScene::finishPortion()
{
    spatula_->removeComponent(spatula_->component(FDComponentTouchMoveToPosition::componentName));
    sounds().playSoundWithKey(portion_.praise);
    // Portions 1 and 2 call `takeNext`, so the subclass must set it for both.
    if (portion_.number < portionCount)
        portion_.takeNext();
    else
        presentPlate();
}

void PlatingScene::presentPlate()
{
    plate_->run(sequence(moveTo(tuning().getMoveDuration(), contentSize().centre()), call([this] {
                             showFireworks(this);
                             menuLayer->showNextButton();
                         })));
    // The food in the wok needs no exit of its own, because the third portion has scaled it to 0.
    FDActionHelper::moveOutofSceneAndRemoveSelf(wok_, ActionDirection::right);
    FDActionHelper::moveOutofSceneAndRemoveSelf(spatula_, ActionDirection::right);
}

} // namespace lantern
