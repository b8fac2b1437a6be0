// Listeners hear the player. Add one to a node, which then owns it and lets it hear while the node is in the running
// scene, topmost node first; or to `input()` with a fixed priority, and then it hears for as long as you hold it.
// A listener may be removed or switched off from inside any callback.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>

namespace lantern {

class Node;

/// One finger, in world coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class Key { back = 6 };

/// In units of g. x is positive when the device leans to the right.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

class Listener : public Object {
public:
    /// A listener that is off hears nothing, not even the rest of a touch that it has claimed.
    bool enabled = true;

    bool isListening() const;
    /// Takes the listener off its node or out of `input()`; it can be added again.
    void remove();

private:
    friend class Node;
    friend class Input;

    Node* node_ = nullptr;
    bool fixed_ = false;
};

class TouchListener : public Listener {
public:
    /// Answers whether it claims the touch. Only a claimed touch is reported further.
    Callback<bool(const Touch&)> onBegan;
    Callback<void(const Touch&)> onMoved;
    Callback<void(const Touch&)> onEnded;
    Callback<void(const Touch&)> onCancelled;
    /// Whether a touch that it claims is kept from the listeners after it.
    bool swallows = false;

    /// Claims and swallows every touch: nothing below its node can be touched.
    static Ref<TouchListener> shield();
};

class KeyListener : public Listener {
public:
    Callback<void(Key)> onPressed;
    Callback<void(Key)> onReleased;
};

class AccelerationListener : public Listener {
public:
    Callback<void(const Acceleration&)> onAcceleration;
};

/// Hears the events posted under one name with Input::post.
class EventListener : public Listener {
public:
    using Handler = Callback<void(void* userData)>;

    EventListener(std::string name, Handler handler) : eventName(std::move(name)), onEvent(std::move(handler)) {}

    std::string eventName;
    Handler onEvent;
};

} // namespace lantern
