/*
 * Drives the spoon through three rounds of scooping and pouring by hooking its scoop and pour
 * callbacks, and reports to the scene through onLoaded and onBowlFull.
 */
#include "dishes/fried_rice/RiceSpoon.h"

#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr int scoopsInABowl = 3;
// Three scoops give 0.999, as good as full size.
constexpr double growthPerScoop = 0.333;

} // namespace

void RiceSpoon::fill(Node* heap, Errand errand)
{
    heap_ = heap;
    errand_ = std::move(errand);
    setMoveContentOffset({-30, -30});
    setPourDuration(0.5);

    onScoopBegan = [this] {
        run(after(errand_.scoopSoundDelay, [this] { sounds().playSoundWithKey(errand_.scoopSound); }));
    };
    onScoopFinished = [this] { load(); };
    onPourBegan = [this] { tipOut(); };
    onPourFinished = [this] { finishScoop(); };
    bobUntilTouched();
    readyToScoop(errand_.scoopAt);
}

void RiceSpoon::bobUntilTouched()
{
    const ActionId bobbing =
        run(forever(sequence(repeat(2, sequence(moveBy(0.2, {0, 20}), moveBy(0.2, {0, -20}))), delay(1))));
    onDragBegan = [this, bobbing] {
        stopAction(bobbing);
        // Last, because clearing the callback may destroy this lambda and its captures.
        onDragBegan = nullptr;
    };
}

void RiceSpoon::load()
{
    // scoopCount_ rises only in finishScoop, so the scoop in hand is one more.
    onLoaded(scoopCount_ + 1);
    fdUtils::fadeIn(setContent(errand_.loadPicture, {}), {}, 0.5);
    readyToPour(errand_.pourAt);
}

void RiceSpoon::tipOut()
{
    onTipped();
    heap_->run(scaleTo(0.3, (scoopCount_ + 1) * growthPerScoop));
}

void RiceSpoon::finishScoop()
{
    if (++scoopCount_ < scoopsInABowl)
        readyToScoop(errand_.scoopAt);
    else
        onBowlFull();
}

} // namespace lantern
