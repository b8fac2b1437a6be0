/*
 * Builds the wok and changes what lies in it. Both set-up methods put the stove and wok in place
 * and then add the food. One of them has to run before addTopping, cookTo or saveAs, because food_
 * is null until then. Toppings become children of the food, which is why cookTo can change the
 * picture of the food alone.
 */
#include "dishes/common/Wok.h"

#include "dishes/common/Dish.h"
#include "dishes/common/Pouring.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr int fallingZ = 9;
constexpr int toppingZ = 2;

} // namespace

void Wok::setUpEmpty(std::string_view foodPicture, Vec2 foodPlace)
{
    putOnStove();
    oil_ = scene_.addSpriteToContentLayer("res/fry rice/13-16/pot2_oil1.png", at(326, 360), z);
    // Oil and food exist from the start, one at scale 0 and the other at opacity 0, so oil() and
    // food() can be used before anything is poured.
    oil_->setScale(0);
    food_ = scene_.addSpriteToContentLayer(foodPicture, foodPlace, z);
    food_->setOpacity(0);
}

void Wok::setUpWith(std::string_view foodPicture, Vec2 foodPlace)
{
    putOnStove();
    food_ = scene_.addSpriteToContentLayer(foodPicture, foodPlace, z);
}

void Wok::putOnStove()
{
    scene_.addSpriteToContentLayer("res/fry rice/13-16/cooker0.png", at(320, 351), z);
    scene_.addSpriteToContentLayer("res/fry rice/13-16/cooker1.png", at(320, 351), z);
    scene_.addSpriteToContentLayer(picture, at(320, 270), z);
}

void Wok::awaitFoodFrom(Node* vessel, Callback<> tipIn)
{
    // The drag is set up only when the slide-in has ended. The callback holds plain pointers to
    // the wok and the vessel, so both must live until then.
    FDActionHelper::moveInToScene(
        vessel, at(474, 659), ActionDirection::right, [this, vessel, tipIn = std::move(tipIn)] {
            const Vec2 overWok = at(460, 438);
            awaitDragToPour(&scene_, vessel, {.position = overWok, .angle = -70, .hintEnd = overWok}, tipInSeconds,
                            tipIn);
        });
}

void Wok::dropPieces(std::string_view piecePicture, Vec2 from)
{
    const auto pieces = fdUtils::createParticleWithTexture("particle/pour_veg.plist", piecePicture);
    pieces->setName("particle");
    pieces->setPosition(from);
    // The pieces remove themselves after one pour duration, so the caller has nothing to clear up.
    pieces->run(sequence(delay(tuning().getPourDuration()), removeSelf()));
    scene_.addChildToContentLayer(pieces, fallingZ);
}

void Wok::addTopping(std::string_view layerPicture, double turn)
{
    Sprite* layer = food_->add(Sprite::create(layerPicture), toppingZ);
    layer->setPosition(food_->contentSize().centre());
    layer->setRotation(turn);
    fdUtils::fadeIn(layer, {}, tuning().getPourDuration());
}

void Wok::cookTo(std::string_view foodPicture)
{
    fdUtils::gradientChangeTexture(food_, foodPicture, {}, crossFadeSeconds);
}

void Wok::saveAs(const Dish& dish) const
{
    const Size size = food_->contentSize();
    const auto canvas = RenderTexture::create(size);
    // Shifts the food's position to the middle of the canvas: food at (320, 360) with a size of
    // 400 by 400 is moved by (-120, -160) and lands on (200, 200).
    canvas->paint(*food_, Transform::translation(size.centre() - food_->position()));
    canvas->save(dish.savedPicture);
}

} // namespace lantern
