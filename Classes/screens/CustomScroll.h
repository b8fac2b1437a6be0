// The scroll view of the street. It tells taps from scrolls and posts an event as each touch begins and as it ends.
#pragma once

#include "engine/ui/ScrollView.h"

namespace lantern {

class CustomScroll : public ScrollView {
public:
    static constexpr const char* touchBeginEvent = "__scrollTouchBegin";
    /// The end of a tap. Its user data is the Touch.
    static constexpr const char* clickEvent = "__clickFoodHouse";
    /// The end of any other touch, a cancelled one too.
    static constexpr const char* touchEndEvent = "__scrollTouchEnd";

    static Ref<CustomScroll> create();

protected:
    void touched(TouchEvent event, const Touch& touch) override;

    /// Each posts its event, then lets the view handle the touch.
    void onTouchBegan(const Touch& touch, TouchEvent event);
    void onTouchEnded(const Touch& touch, TouchEvent event);

private:
    double touchBeganTime_ = 0;
};

} // namespace lantern
