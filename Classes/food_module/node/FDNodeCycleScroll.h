// The endless item strip: a band of pictures, centred on this node, that scrolls for ever in either direction. The
// items form a ring inside an enormous scroll view, and those that leave the window come round to its other end.
//
// The scroll view does the scrolling. The strip watches the same touches without swallowing them and tells a tap on
// an item, or a pull across the strip, from a scroll. Buttons and dialogs keep it from acting on their touches with
// the events of StripEvents.h.
//
// Set direction, size and margin, fill it with `setupWithConfig`, then slide the items in with `scrollBy`: they show
// from the first move on.
#pragma once

#include "engine/input/Listeners.h"
#include "engine/ui/ScrollView.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeCycleScroll : public FDNodeBase {
public:
    /// The bits of `setItemMoveDirection`.
    enum Pull : unsigned { pullUp = 1, pullDown = 2, pullLeft = 4, pullRight = 8 };

    static Ref<FDNodeCycleScroll> create();
    bool init() override;
    ~FDNodeCycleScroll() override { removeTouchEventListener(); }

    Callback<void(Widget& item, const Touch&)> onItemClicked;
    /// Answering false refuses the pull; the touch can then still end as a tap.
    Callback<bool(Widget& item, const Touch&)> onItemDragBegan;
    Callback<void(Widget& item, const Touch&)> onItemDragMoved;
    Callback<void(Widget& item, const Touch&)> onItemDragEnded;
    /// Fires when the player has moved the items, not during `scrollBy`.
    Callback<> onScrolled;

    void setCycleScrollDirection(ScrollView::Direction direction);
    void setCycleScrollSize(Size size);
    /// The distance between the centres of neighbouring items.
    virtual double getMargin() const { return margin_; }
    virtual void setMargin(double margin) { margin_ = margin; }
    virtual bool getEnableMoveItem() const { return enableMoveItem_; }
    virtual void setEnableMoveItem(bool enable) { enableMoveItem_ = enable; }
    void setItemMoveDirection(unsigned pulls);
    virtual int getFixedPriority() const { return fixedPriority_; }
    /// Only stored: the strip has taken its place among the listeners when it was made.
    virtual void setFixedPriority(int priority) { fixedPriority_ = priority; }
    virtual bool getIgnoreAllTouch() const { return ignoreAllTouch_; }
    virtual void setIgnoreAllTouch(bool ignore) { ignoreAllTouch_ = ignore; }
    virtual bool getScrollSoundEable() const { return scrollSoundEable_; }
    /// Only stored: the strip is silent.
    virtual void setScrollSoundEable(bool enable) { scrollSoundEable_ = enable; }
    void setScrollEnable(bool enable)
    {
        scrollEnabled_ = enable;
        scrollView_->setEnabled(enable);
    }

    /// Adds one item for each number from first to last, tagged with it, and hands each to `decorate`.
    void setupWithConfig(std::string_view imageFormat, int first, int last,
                         const Callback<void(Widget& item)>& decorate = {});
    void pushCustomItem(const Ref<Widget>& item);
    std::vector<Ref<Widget>> getItems() const { return items_; }

    void scrollBy(double duration, Vec2 offset, Callback<> done = {});
    void scrollItemToCenter(const Widget& item, Callback<> done = {});
    /// False while the items move and for a moment after, when a touch would only stop them.
    bool takesTaps() const { return !justScrolled_ && !ignoreAllTouch_; }

private:
    bool isHorizontal() const { return scrollView_->direction() == ScrollView::Direction::horizontal; }
    Vec2 axis() const { return isHorizontal() ? Vec2{1, 0} : Vec2{0, 1}; }
    double windowLength() const;
    void resetLink();
    void scrollMove();
    void bringItemsRound();
    void timerUpdate(double seconds);

    void addTouchEventListener();
    void removeTouchEventListener();
    void hearStripEvents();
    bool beginTouch(const Touch& touch);
    void followTouch(const Touch& touch);
    bool isPulledOut(Vec2 travel) const;
    void endTouch(const Touch& touch, bool lifted);
    void tapItem(Widget& item, const Touch& touch);

    Ref<ScrollView> scrollView_;
    std::vector<Ref<Widget>> items_;
    double margin_ = 150;
    bool configured_ = false;
    bool containerJumped_ = false;
    bool autoScrolling_ = false;
    bool justScrolled_ = false;
    double cooldownTime_ = 0;
    bool scrollSoundEable_ = true;
    /// Only stored, like the sound switch.
    bool scrollEnabled_ = true;
    Timer timer_;

    Ref<TouchListener> touchListener_;
    /// Each strip hears the three events itself, and stops hearing them when it goes.
    std::vector<Ref<Listener>> eventListeners_;
    int fixedPriority_ = -1;
    bool enableMoveItem_ = true;
    unsigned itemMoveDirection_ = pullUp;
    bool ignoreAllTouch_ = false;
    bool ignoreTouchOnce_ = false;
    Ref<Widget> touchedItem_;
    bool draggingItem_ = false;
    bool dragRefused_ = false;
};

} // namespace lantern
