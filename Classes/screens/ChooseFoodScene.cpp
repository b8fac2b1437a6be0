/*
 * A timer slides the street's container and, at either end of the street, moves the customer
 * instead. Input comes from the scroll view's events and from a drag component on the customer.
 * Both set flags for a held street, a carried customer and a made choice, which updateStroll turns
 * into a pause and an animation. A tap on a house and a drop on one both go through choose, which
 * locks the scene, and then open the dish by the house's tag. That tag indexes both tables below.
 */
#include "screens/ChooseFoodScene.h"

#include "dishes/common/Fireworks.h"
#include "dishes/fortune_cookies/FCMixFlour.h"
#include "dishes/fried_noodles/FDAddWater.h"
#include "dishes/fried_rice/FRChooseRice.h"
#include "dishes/sweet_and_sour_chicken/SCHitAndCut.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMove.h"
#include "screens/CustomScroll.h"
#include "screens/Customer.h"

#include <algorithm>
#include <array>

namespace lantern {
namespace {

struct House {
    /// In its street picture.
    Vec2 position;
    /// In its own picture.
    Vec2 door;
    const char* nameVoice;
    // Seconds from the start of the dish's name to the start of the lead-in line.
    double leadInDelay;
    const char* leadInVoice;
};

// Both by the house's tag.
constexpr std::array<House, 4> foodHouses{{
    {{429, 695}, {303, 191}, "voice_option_sweetandsourchicken", 2.11, "voice_sweetandsourchicken_leadinline"},
    {{386, 734}, {435, 172}, "voice_option_friedrice", 1.36, "voice_friedrice_leadinline"},
    {{449, 677}, {265, 185}, "voice_option_friednoodles", 1.36, "voice_friednoodles_leadinline"},
    {{341, 703}, {380, 132}, "voice_option_fortunecookie", 1.51, "voice_fortunecookie_leadinline"},
}};
// The order has to match foodHouses: tag 2 is fried noodles in both.
constexpr std::array firstSteps{&openScreen<SCHitAndCut>, &openScreen<FRChooseRice>, &openScreen<FDAddWater>,
                                &openScreen<FCMixFlour>};

constexpr double pictureWidth = 768;
// Four pictures of 768 make 3072 points, so the street can slide from 0 to -2304.
constexpr double streetWidth = 4 * pictureWidth;
/// Where the street stands when its last picture is at the left edge.
constexpr double farEnd = pictureWidth - streetWidth;

constexpr int customerZ = 6;
constexpr double customerScale = 0.6;
constexpr double pavementY = 200;
constexpr double leftTurnX = 150;
constexpr double rightTurnX = 530;

constexpr const char* streetSounds = "option_streetbackgroundsounds";
constexpr const char* doorSound = "option_friedrice";

// Only the opening function is kept in the callback, not the house, so it does not matter whether
// the house still exists when it runs.
Callback<> dishOpener(const Sprite& house)
{
    return [open = firstSteps.at(house.tag())] { open(fadeWithAd); };
}

} // namespace

Ref<ChooseFoodScene> ChooseFoodScene::create()
{
    return make<ChooseFoodScene>();
}

ChooseFoodScene::~ChooseFoodScene()
{
    // The loop is started by key in init and is not tied to a node, so it has to be stopped by the
    // same key.
    sounds().stopLoopEffectWithKey(streetSounds);
}

bool ChooseFoodScene::init()
{
    if (!FDBaseScene::init())
        return false;
    // The pictures are asked for first, so that their decoding goes on while the sounds are read.
    addStreet();
    addCustomer();
    // The flag is cleared as it is read, so a later visit stays silent.
    if (std::exchange(leadInVoicePending, false))
        sounds().playSoundWithKey("voice_option_lead_in_line");
    sounds().playLoopEffectWithKey(streetSounds);
    startTimer("glide", everyFrame, [this](double seconds) { timer(seconds); });
    listenToStreet();
    return true;
}

void ChooseFoodScene::addStreet()
{
    street_ = addChildToContentLayer(CustomScroll::create());
    street_->setDirection(ScrollView::Direction::horizontal);
    street_->setContentSize(contentSize());
    // With inertia the street would go on sliding after the finger lifts, while the glide moves it
    // as well.
    street_->setInertiaEnabled(false);
    street_->container().setContentSize({streetWidth, contentSize().height});
    street_->onContainerMoved = [this] { keepStreetInRange(); };

    for (int tag = 0; tag < std::ssize(foodHouses); ++tag) {
        auto* picture = street_->container().add(Sprite::create(numbered("res/choose_cut/bg%d.png", tag)));
        picture->setPosition({(tag + 0.5) * pictureWidth, contentSize().height / 2});
        auto* house = picture->add(Sprite::create(numbered("res/choose_cut/house%d.png", tag)));
        house->setPosition(foodHouses.at(tag).position);
        // The house is later known by this tag alone: it picks the voices, the door and the first
        // step of the dish.
        house->setTag(tag);
        houses_.emplace_back(house);
    }
}

void ChooseFoodScene::addCustomer()
{
    npc_ = addChildToContentLayer(createCurrentCustomer("run"), customerZ);
    npc_->setPosition(at(leftTurnX, pavementY));
    walk(1);

    auto* drag = npc_->attach(FDComponentTouchMove::create());
    drag->onTouchBeganFilter = [this](const Touch&) { return pickUpCustomer(); };
    drag->onMoveEnded = [this](const Touch&) { dropCustomer(); };
    drag->onMoveCancelled = [this] { returnCustomer(); };
}

void ChooseFoodScene::listenToStreet()
{
    addListener(make<EventListener>(CustomScroll::touchBeginEvent, [this](void*) { setStreetHeld(true); }));
    addListener(make<EventListener>(CustomScroll::touchEndEvent, [this](void*) { setStreetHeld(false); }));
    // The event carries a bare pointer. Only the location is taken from it, and the pointer is not
    // kept.
    addListener(make<EventListener>(CustomScroll::clickEvent,
                                    [this](void* touch) { tapStreet(static_cast<Touch*>(touch)->location); }));
}

// A narrow window could be dragged past the end of the glide, and the street would jump back when let go.
void ChooseFoodScene::keepStreetInRange()
{
    Node& pictures = street_->container();
    pictures.setPosition({std::clamp(pictures.position().x, farEnd, 0.0), 0});
}

void ChooseFoodScene::timer(double /*seconds*/)
{
    // A pause also has to stop the customer's steps below, or they would pull against the finger
    // that carries him.
    if (autoScrollPaused_)
        return;
    const Vec2 step{scrollSpeed_, 0};
    // The unclamped target is kept, since it tells that an end is reached. At -2304 with speed 1
    // it is -2305: the street is put back and the customer steps right until he reaches 530, then
    // turns. The next target is -2303, so the street glides again.
    const Vec2 wanted = street_->container().position() - step;
    street_->container().setPosition(wanted);
    keepStreetInRange();

    // At either end the street stands still, and the customer crosses the screen and turns round.
    if (wanted.x <= farEnd) {
        npc_->setPosition(npc_->position() + step);
        if (npc_->position().x >= getDesignOffsetX() + rightTurnX)
            walk(-1);
    } else if (wanted.x > 0) {
        npc_->setPosition(npc_->position() + step);
        if (npc_->position().x <= getDesignOffsetX() + leftTurnX)
            walk(1);
    }
}

void ChooseFoodScene::walk(double speed)
{
    scrollSpeed_ = speed;
    // The sign of the speed also mirrors the customer: 1 gives a horizontal scale of -0.6 and -1
    // gives 0.6. Any value but these two would stretch him as well.
    npc_->setScale(-speed * customerScale, customerScale);
}

void ChooseFoodScene::setStreetHeld(bool held)
{
    isStreetHeld_ = held;
    updateStroll();
}

void ChooseFoodScene::tapStreet(Vec2 point)
{
    // The box is tested first because reading a pixel means drawing the house. The pixel test then
    // makes a tap on the transparent part of the picture a miss.
    const auto hit = std::ranges::find_if(houses_, [point](const Ref<Sprite>& house) {
        return fdUtils::getNodeWorldBoundingBox(house).contains(point) &&
               fdUtils::getAlpha(house, house->toLocal(point)) > 0;
    });
    if (hit == houses_.end()) {
        // A miss lets go of the street, so the glide can go on.
        setStreetHeld(false);
        return;
    }
    Sprite* house = *hit;
    showFireworks(house);
    choose();
    sayDishName(house->tag());
    run(after(2, dishOpener(*house)));
}

bool ChooseFoodScene::pickUpCustomer()
{
    // A customer still on his way back cannot be picked up either. Otherwise a place in mid-air
    // would be stored as his start, and he would return there instead of to the pavement.
    if (isChosen_ || isNpcOffPavement_)
        return false;
    sounds().playSoundWithKey("oprion_drag_npc");
    npcDragStart_ = npc_->position();
    isNpcOffPavement_ = true;
    updateStroll();
    return true;
}

void ChooseFoodScene::dropCustomer()
{
    // Here the box alone decides, so a drop beside the roof but inside the picture counts.
    const auto hit = std::ranges::find_if(houses_, [this](const Ref<Sprite>& house) {
        return fdUtils::getNodeWorldBoundingBox(house).contains(npc_->position());
    });
    // A house may have been tapped with another finger while the customer was carried. That choice
    // stands, and he is taken back.
    if (isChosen_ || hit == houses_.end()) {
        returnCustomer();
        return;
    }
    choose();
    run(after(0.3, [this, tag = (*hit)->tag()] { sayDishName(tag); }));
    // The off-pavement flag is left set, so the street stands still and the door stays where it is
    // while he walks in.
    sendCustomerInto(**hit);
}

void ChooseFoodScene::returnCustomer()
{
    // The flag falls only on landing; cleared earlier, it would let the glide move him during his
    // flight.
    const auto land = [this] {
        isNpcOffPavement_ = false;
        updateStroll();
    };
    npc_->run(sequence(moveTo(0.3, npcDragStart_), call(land)));
}

void ChooseFoodScene::updateStroll()
{
    autoScrollPaused_ = isChosen_ || isStreetHeld_ || isNpcOffPavement_;
    const char* onPavement = autoScrollPaused_ ? "breath" : "run";
    const char* animation = isNpcOffPavement_ ? "bring_up" : onPavement;
    // This runs on every change of a flag, so an animation that is already playing is left alone
    // instead of starting over. Being carried wins over standing: bring_up plays even while the
    // street is held.
    if (npc_->animation() != animation)
        npc_->play(animation, Repeat::forever);
}

void ChooseFoodScene::choose()
{
    isChosen_ = true;
    // Ends taps and drags on the street, while isChosen_ turns away attempts to carry the
    // customer.
    street_->setTouchEnabled(false);
    sounds().playSoundWithKey(doorSound);
}

void ChooseFoodScene::sayDishName(int tag)
{
    const House& house = foodHouses.at(tag);
    sounds().playSoundWithKey(house.nameVoice);
    run(after(house.leadInDelay, [voice = house.leadInVoice] { sounds().playSoundWithKey(voice); }));
}

void ChooseFoodScene::sendCustomerInto(const Sprite& house)
{
    constexpr double seconds = 1.5;
    // The door is given in the house's own picture, so it is converted to the world once, before
    // the walk.
    const Vec2 door = house.toWorld(foodHouses.at(house.tag()).door);
    // Fading, moving and shrinking take the same 1.5 seconds, so he vanishes just as he reaches
    // the door, and the dish opens after that.
    npc_->run(
        sequence(together(fadeOut(seconds), moveTo(seconds, door), scaleTo(seconds, 0)), call(dishOpener(house))));
}

} // namespace lantern
