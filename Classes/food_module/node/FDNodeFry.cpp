/*
 * Fries a piece of food by stepping through numbered pictures while `isFrying_` is set. Dropping
 * it on the pan sets that flag, picking it up to carry it on clears it, and the frame timer adds
 * up time only in between, so progress survives a pause. Set the frying time before starting the
 * drag, because the length of a step is worked out there.
 */
#include "food_module/node/FDNodeFry.h"

#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"

namespace lantern {
namespace {

constexpr double reach = 170;
constexpr auto dragOutName = "MoveToComp";

Ref<FDComponentTouchMoveToPosition> dragOnto(Vec2 target)
{
    auto drag = FDComponentTouchMoveToPosition::create(target);
    drag->setMaxDistanceToPosition(reach);
    return drag;
}

} // namespace

Ref<FDNodeFry> FDNodeFry::create(std::string_view file)
{
    return make<FDNodeFry>(file);
}

bool FDNodeFry::init(std::string_view file)
{
    food_ = add(Sprite::create(file), 2);
    mainNode = food_;
    timer_.start(everyFrame, [this](double seconds) { fryTimer(seconds); });
    return true;
}

void FDNodeFry::setFryAnimate(Action frames)
{
    if (animation_)
        animation_->removeFromParent();
    animation_ = add(Sprite::create(), 1);
    animation_->setPosition(food_->position());
    // Stays hidden until the next change of the frying state shows it.
    animation_->setVisible(false);
    animation_->run(forever(std::move(frames)));
}

void FDNodeFry::prepare(std::string format, int begin, int end)
{
    format_ = std::move(format);
    nextPicture_ = begin;
    lastPicture_ = end;
    // With 5 seconds and pictures 1 to 6 a step lasts 1 second. Picture 5 is then due at 5
    // seconds, when the frying time is up, and picture 6 at 6. A range without a second picture
    // gives 0, which keeps `fryTimer` from stepping.
    stepDuration_ = end > begin ? fryTime_ / (end - begin) : 0;
}

void FDNodeFry::startDragToFry(std::string format, int begin, int end, Vec2 target, Callback<> done)
{
    prepare(std::move(format), begin, end);
    auto* drag = attach(dragOnto(target));
    drag->onMoveToPositionDone = [this, drag, done = std::move(done)] {
        setFrying(true);
        fdUtils::removeComponent(this, drag);
        done();
        onFryResume();
    };
}

void FDNodeFry::startDragToFry(std::string format, int begin, int end, const Rect& area)
{
    prepare(std::move(format), begin, end);
    auto* drag = attach(FDComponentTouchMove::create());
    drag->onTouchBeganFilter = [](const Touch&) {
        tips().removeMoveTip();
        return true;
    };
    drag->onMoveEnded = [this, drag, area, home = position()](const Touch&) {
        // The food's own origin decides, not the finger. `home` is where the food stood when this
        // method was called.
        if (area.contains(toWorld({}))) {
            setFrying(true);
            fdUtils::removeComponent(this, drag);
        } else {
            run(moveTo(0.3, home));
        }
    };
}

void FDNodeFry::startDragToContainer(Vec2 target, Callback<> done)
{
    dragOutTo(target, std::move(done))->onMovedBack = [this] { resumeFry(); };
}

void FDNodeFry::startDragToTrash(Vec2 target, Callback<> done)
{
    // Brings back the animation alone; `isFrying_` stays false, so no time is added until
    // `resumeFry`.
    dragOutTo(target, std::move(done))->onMovedBack = [this] { showAnimation(true); };
}

FDComponentTouchMoveToPosition* FDNodeFry::dragOutTo(Vec2 target, Callback<> done)
{
    // The drags to the dish and to the trash share one name, so the latest call replaces the
    // target set before.
    removeComponent(component(dragOutName));
    const auto named = dragOnto(target);
    named->setName(dragOutName);
    auto* drag = attach(named);
    drag->onTouchBeganFilter = [this](const Touch&) {
        pauseFry();
        return true;
    };
    drag->onMoveToPositionDone = [this, drag, done = std::move(done)] {
        done();
        fdUtils::removeComponent(this, drag);
    };
    return drag;
}

void FDNodeFry::pauseFry()
{
    setFrying(false);
    onFryPause();
}

void FDNodeFry::resumeFry()
{
    setFrying(true);
    onFryResume();
}

void FDNodeFry::setFrying(bool frying)
{
    isFrying_ = frying;
    showAnimation(frying);
}

void FDNodeFry::showAnimation(bool shown)
{
    if (animation_)
        animation_->setVisible(shown);
}

void FDNodeFry::fryTimer(double seconds)
{
    if (!isFrying_ || stepDuration_ <= 0 || nextPicture_ > lastPicture_)
        return;
    elapsed_ += seconds;
    // Compared with a multiple of the step since the start, so the few milliseconds a frame comes
    // late do not add up.
    if (elapsed_ < stepDuration_ * stepCount_)
        return;
    ++stepCount_;
    // Moves on at once, so that the next frame does not start the same picture again; the callback
    // keeps its own number.
    const int picture = nextPicture_++;
    fdUtils::gradientChangeTexture(
        food_, numbered(format_, picture), [this, picture] { finishStep(picture); }, 0.5);
}

void FDNodeFry::finishStep(int picture)
{
    if (picture == lastPicture_ - 1) {
        run(repeat(2, FDActionHelper::createShakeAction(5)));
        onFryDone();
    } else if (picture == lastPicture_) {
        onFryOver();
        isFrying_ = false;
    }
}

} // namespace lantern
