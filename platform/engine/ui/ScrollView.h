// A window onto a larger container that the finger drags along one axis and that coasts on when it is let go. The
// container's ends never leave the window's edges. The view is anchored at its bottom-left corner and clips.
//
// It hears a touch in its window only if nothing above it swallows the touch, its own content included.
#pragma once

#include "engine/ui/Widget.h"

namespace lantern {

class ScrollView : public Widget {
public:
    enum class Direction { vertical = 1, horizontal = 2 };

    static Ref<ScrollView> create();
    ScrollView();

    /// Fires when a drag or the coasting has moved the container; not when it is placed or moved by an action.
    Callback<> onContainerMoved;

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    /// Switching off also stops the coasting.
    void setInertiaEnabled(bool enabled);
    bool isCoasting() const { return !hasFinger() && velocity_ != Vec2{}; }

    /// Holds the content. Its size and its position, that of its bottom-left corner, are set directly.
    Node& container() const { return *container_; }

protected:
    void touched(TouchEvent event, const Touch& touch) override;
    void update(double seconds) override;
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    void coast(double seconds);
    void scrollBy(Vec2 offset);

    Ref<Node> container_;
    Direction direction_ = Direction::vertical;
    bool inertiaEnabled_ = true;
    Vec2 draggedThisFrame_;
    Vec2 velocity_;
};

} // namespace lantern
