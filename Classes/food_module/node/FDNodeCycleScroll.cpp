/*
 * Keeps a ring of items around the middle of a sliding container and sorts touches on them into
 * scrolls, pulls and taps. Moves of the container come in from the scroll view's callback or,
 * during `scrollBy`, from the frame timer; both lead to `scrollMove`, which blocks taps for a
 * moment and brings the items round. A touch is tied to an item when it begins, classified while
 * it moves and delivered when it ends. Direction, size and margin must be set before the items are
 * added, because their places are worked out from these.
 */
#include "food_module/node/FDNodeCycleScroll.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Numbered.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "food_module/services/StripEvents.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr auto className = "FDNodeCycleScroll";

/// So long that the player, who starts in the middle, never meets an end.
constexpr double containerLength = 1.0e7;
/// By how much the items must overfill the window.
constexpr double spareLength = 50;
// The timer that counts this runs on regardless of movement, so after the last move taps come back
// within this time, not exactly after it.
constexpr double cooldownPeriod = 0.3;
constexpr double centringDuration = 0.3;
/// A finger that travels this far along the strip is scrolling; one that first travels this far across it is pulling.
constexpr double scrollDistance = 20;
constexpr double pullDistance = 6;
/// How long after a tap the strip does not coast, so that a wobbling finger leaves it still.
constexpr double steadyAfterTap = 0.5;

Ref<Widget> makeItem(std::string_view picture, int number)
{
    auto image = ImageView::create(picture);
    auto item = Widget::create();
    item->setContentSize(image->contentSize());
    item->setTag(number);
    image->setPosition(item->contentSize().centre());
    item->addChild(image, 2);
    return item;
}

} // namespace

Ref<FDNodeCycleScroll> FDNodeCycleScroll::create()
{
    return make<FDNodeCycleScroll>();
}

bool FDNodeCycleScroll::init()
{
    scrollView_ = ScrollView::create();
    scrollView_->setDirection(ScrollView::Direction::horizontal);
    // The items are brought round first, so that `onScrolled` finds them in their new places.
    scrollView_->onContainerMoved = [this] {
        scrollMove();
        onScrolled();
    };
    addChild(scrollView_, 1);
    timer_.start(everyFrame, [this](double seconds) { timerUpdate(seconds); });
    addTouchEventListener();
    hearStripEvents();
    return true;
}

void FDNodeCycleScroll::setCycleScrollDirection(ScrollView::Direction direction)
{
    using enum ScrollView::Direction;
    expect(direction == horizontal || direction == vertical, className, "不支持的方向!");
    scrollView_->setDirection(direction);
    // Until `setupWithConfig` runs again, `scrollMove` does not bring the items round, so choose
    // the direction before filling the strip.
    configured_ = false;
    resetLink();
}

void FDNodeCycleScroll::setCycleScrollSize(Size size)
{
    scrollView_->setContentSize(size);
    scrollView_->setPosition(-size.centre());
    resetLink();
}

void FDNodeCycleScroll::setItemMoveDirection(unsigned pulls)
{
    // Depends on the current direction, so set that first. At least one pull across the strip is
    // needed; bits along it are stored but have no effect. The default, `pullUp`, suits a
    // horizontal strip, and a vertical one needs its own setting.
    const unsigned across = isHorizontal() ? pullUp | pullDown : pullLeft | pullRight;
    expect((pulls & across) != 0, className, "不支持的拖动方向!");
    itemMoveDirection_ = pulls;
}

void FDNodeCycleScroll::setupWithConfig(std::string_view imageFormat, int first, int last,
                                        const Callback<void(Widget&)>& decorate)
{
    for (int number = first; number <= last; ++number) {
        const auto item = makeItem(numbered(imageFormat, number), number);
        pushCustomItem(item);
        // Called once the item is in the container and has its place.
        decorate(*item);
    }
    // The ring must be longer than the window, or a gap would show. With a margin of 150, five
    // items give 75 + 750 = 825, enough for a window of 700, which asks for more than 750; four
    // give 675 and fail.
    const double chainLength = margin_ / 2 + margin_ * static_cast<double>(items_.size());
    expect(chainLength > windowLength() + spareLength, className,
           "item太少或margin太小，无法占满一个scroll，无法循环滑动!");
    configured_ = true;
    containerJumped_ = false;
}

void FDNodeCycleScroll::pushCustomItem(const Ref<Widget>& item)
{
    if (!expect(item != nullptr, className, "item不能为空!"))
        return;
    scrollView_->container().addChild(item);
    items_.push_back(item);
    resetLink();
}

double FDNodeCycleScroll::windowLength() const
{
    return scrollView_->contentSize().at(axis()).length();
}

void FDNodeCycleScroll::resetLink()
{
    // Lines the items up from the middle of the container, half a margin in. For a horizontal
    // window of 600 by 200 and a margin of 150, the first lands at (5000075, 100) and the second
    // at (5000225, 100). Once `scrollMove` has put the container at -5000000, they appear at 75
    // and 225 in the window.
    const Size window = scrollView_->contentSize();
    scrollView_->container().setContentSize(isHorizontal() ? Size{containerLength, window.height}
                                                           : Size{window.width, containerLength});
    const Vec2 centreLine = window.centre() - axis() * (windowLength() / 2);
    Vec2 place = centreLine + axis() * (containerLength / 2 + margin_ / 2);
    for (const auto& item : items_) {
        item->setPosition(place);
        place += axis() * margin_;
    }
}

void FDNodeCycleScroll::scrollBy(double duration, Vec2 offset, Callback<> done)
{
    autoScrolling_ = true;
    scrollView_->setTouchEnabled(false);
    // `done` comes last because it may start another `scrollBy`; resetting the flag and the
    // touches after it would undo what that call has just set.
    const auto arrive = [this, done = std::move(done)] {
        scrollMove();
        autoScrolling_ = false;
        scrollView_->setTouchEnabled(true);
        done();
    };
    scrollView_->container().run(sequence(moveBy(duration, offset), call(arrive)));
}

void FDNodeCycleScroll::scrollItemToCenter(const Widget& item, Callback<> done)
{
    // Only x is measured, so the strip must be horizontal. An item at 5000225 in a container at
    // -5000000 stands at 225; in a window 600 wide the container has to move by 300 - 225 = 75.
    const double inWindow = item.position().x + scrollView_->container().position().x;
    scrollBy(centringDuration, {scrollView_->contentSize().width / 2 - inWindow, 0}, std::move(done));
}

void FDNodeCycleScroll::timerUpdate(double seconds)
{
    cooldownTime_ += seconds;
    if (cooldownTime_ >= cooldownPeriod) {
        justScrolled_ = false;
        cooldownTime_ = 0;
    }
    // The scroll view does not report the moves that an action makes.
    if (autoScrolling_)
        scrollMove();
}

void FDNodeCycleScroll::scrollMove()
{
    justScrolled_ = true;
    if (!configured_)
        return;
    // Runs on the first move after setup. The flag is raised before the container moves, so a
    // report of that very move cannot trigger a second jump.
    if (!std::exchange(containerJumped_, true))
        scrollView_->container().setPosition(axis() * (-containerLength / 2));
    bringItemsRound();
}

void FDNodeCycleScroll::bringItemsRound()
{
    // Each item moves by whole rounds of the ring to where it is nearest the middle of the window. Those in sight are
    // there already, and no fling is fast enough to leave the window empty.
    const double ringLength = margin_ * static_cast<double>(items_.size());
    // Without items, or with a margin of 0, there is no ring to divide by.
    if (ringLength <= 0)
        return;
    const double middle = windowLength() / 2 - scrollView_->container().position().dot(axis());
    for (const auto& item : items_) {
        // With five items 150 apart the ring is 750 long. If the middle of the window is at
        // 5000600, an item at 5000075 is 525 behind, which is 0.7 of a round and rounds to 1, so
        // it moves to 5000825. No item ends up more than half a ring, here 375, from the middle.
        const double rounds = std::round((middle - item->position().dot(axis())) / ringLength);
        item->setPosition(item->position() + axis() * (rounds * ringLength));
    }
}

void FDNodeCycleScroll::addTouchEventListener()
{
    if (touchListener_)
        return;
    touchListener_ = make<TouchListener>();
    touchListener_->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    touchListener_->onMoved = [this](const Touch& touch) { followTouch(touch); };
    touchListener_->onEnded = [this](const Touch& touch) { endTouch(touch, true); };
    touchListener_->onCancelled = [this](const Touch& touch) { endTouch(touch, false); };
    input().addListener(touchListener_, fixedPriority_);
}

void FDNodeCycleScroll::removeTouchEventListener()
{
    if (touchListener_)
        touchListener_->remove();
    touchListener_ = nullptr;
}

void FDNodeCycleScroll::hearStripEvents()
{
    const auto hear = [this](const char* event, int priority, bool& flag, bool value) {
        // The listener writes straight into a member of this strip, so it must not outlive it.
        eventListeners_.emplace_back(make<EventListener>(event, [&flag, value](void*) { flag = value; }));
        input().addListener(eventListeners_.back(), priority);
    };
    hear(stripEvents::ignoreTouchOnce, -2, ignoreTouchOnce_, true);
    hear(stripEvents::ignoreAllTouches, -3, ignoreAllTouch_, true);
    hear(stripEvents::cancelIgnoreAllTouches, -4, ignoreAllTouch_, false);
}

bool FDNodeCycleScroll::beginTouch(const Touch& touch)
{
    dragRefused_ = false;
    // Clears what is left of the last touch. The event that ignores one touch therefore counts
    // only if it arrives after this point, while the touch is under way.
    ignoreTouchOnce_ = false;
    if (!takesTaps() || !isRunning() || !parent()->isVisible())
        return false;
    const auto hit = std::ranges::find_if(items_, [&](const auto& item) { return item->contains(touch.location); });
    if (hit == items_.end())
        return false;
    touchedItem_ = *hit;
    return true;
}

void FDNodeCycleScroll::followTouch(const Touch& touch)
{
    if (!touchedItem_ || !enableMoveItem_ || dragRefused_ || ignoreTouchOnce_ || ignoreAllTouch_)
        return;
    const Vec2 travel = touch.location - touch.startLocation;
    // Tested first, so that an item once pulled out follows the finger in any direction, even far
    // along the strip.
    if (draggingItem_) {
        onItemDragMoved(*touchedItem_, touch);
    } else if (std::abs(travel.dot(axis())) > scrollDistance) {
        // Letting go of the item rules out both a pull and a tap for the rest of this touch. This
        // test precedes the one for pulls, so on a horizontal strip a travel of (25, 8) is a
        // scroll, while (10, 8) is a pull upwards.
        touchedItem_ = nullptr;
    } else if (isPulledOut(travel)) {
        // Keeps the strip still under the pulled item until `endTouch` gives the touches back.
        scrollView_->setTouchEnabled(false);
        draggingItem_ = true;
        dragRefused_ = onItemDragBegan && !onItemDragBegan(*touchedItem_, touch);
    }
}

bool FDNodeCycleScroll::isPulledOut(Vec2 travel) const
{
    const auto pulled = [this](Pull pull, double distance) {
        return (itemMoveDirection_ & pull) != 0 && distance > pullDistance;
    };
    // Each distance is signed towards its own pull: a travel of 8 downwards counts as 8 for
    // `pullDown` but as -8 for `pullUp`.
    return isHorizontal() ? pulled(pullUp, travel.y) || pulled(pullDown, -travel.y)
                          : pulled(pullRight, travel.x) || pulled(pullLeft, -travel.x);
}

void FDNodeCycleScroll::endTouch(const Touch& touch, bool lifted)
{
    const Ref<Widget> item = std::exchange(touchedItem_, nullptr);
    // The exchange stands on the left so that the flag is cleared even after a refused pull, which
    // then counts as not pulled and may become a tap.
    const bool wasPulled = std::exchange(draggingItem_, false) && !dragRefused_;
    const Vec2 travel = touch.location - touch.startLocation;
    const bool stayed = std::abs(travel.x) < scrollDistance && std::abs(travel.y) < scrollDistance;

    if (item && isRunning() && !ignoreTouchOnce_ && !ignoreAllTouch_) {
        // A cancelled touch still ends a pull, so the item can be put back, but it does not count
        // as a tap.
        if (wasPulled)
            onItemDragEnded(*item, touch);
        else if (lifted && stayed)
            tapItem(*item, touch);
    }
    // While `scrollBy` is running the touches stay off; its own ending turns them on.
    scrollView_->setTouchEnabled(!autoScrolling_);
}

void FDNodeCycleScroll::tapItem(Widget& item, const Touch& touch)
{
    scrollView_->setInertiaEnabled(false);
    run(after(steadyAfterTap, [this] { scrollView_->setInertiaEnabled(true); }));
    onItemClicked(item, touch);
}

} // namespace lantern
