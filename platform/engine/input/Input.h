// Hands what the player does to the listeners: first those of a negative fixed priority, lowest first; then those of
// the running scene's nodes, from the topmost node down and on one node in the order added; then the other fixed ones.
// The shell feeds it between frames. There is one, reached through `input()`.
#pragma once

#include "engine/input/Listeners.h"

#include <map>
#include <string_view>
#include <vector>

namespace lantern {

class Surface;

enum class FingerPhase { down, moved, up };

class Input {
public:
    /// The listener is not kept alive; it stops hearing when its holder lets go of it.
    void addListener(Listener* listener, int priority);
    /// Tells the EventListeners of this name at once.
    void post(std::string_view eventName, void* userData = nullptr);
    /// From inside a callback: the listeners that come later do not hear the present event.
    void stopPropagation() { propagating_ = false; }

    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    /// Switching off cancels the touches in flight. Posted events are always heard.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Whether the finger with this Touch::id is on the screen.
    bool isFingerDown(int finger) const { return fingers_.contains(finger); }

    // What the shell reports. Locations are world coordinates; a finger that is not down is ignored.
    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    void touchCancelled(int finger);
    /// A finger at a point of the window, in fractions from its top-left corner, where the frame shows the visible
    /// area. As on a phone's screen, a finger that is dragged out of the frame stays at its edge, and one that comes
    /// down outside it touches nothing.
    void touchInWindow(const Surface& window, FingerPhase phase, int finger, Vec2 windowFractions);
    void cancelAllTouches();
    void keyPressed(Key key);
    void keyReleased(Key key);
    void accelerated(const Acceleration& acceleration);

private:
    struct FixedListener {
        Weak<Listener> listener;
        int priority = 0;
    };

    struct Finger {
        Touch touch;
        std::vector<Weak<TouchListener>> claimants;
    };

    using TouchPhase = Callback<void(const Touch&)> TouchListener::*;

    template <class Kind>
    std::vector<Weak<Kind>> listenersInOrder();
    template <class Kind, class Tell>
    void tell(const std::vector<Weak<Kind>>& listeners, Tell tellOne);
    void report(const Finger& finger, TouchPhase phase);

    std::vector<FixedListener> fixedListeners_;
    std::map<int, Finger> fingers_;
    bool enabled_ = true;
    bool accelerometerEnabled_ = false;
    bool propagating_ = true;
};

Input& input();

} // namespace lantern
