/*
 * Turns what the shell reports into calls on listeners. Each posted event, key, reading or new
 * touch takes a snapshot of weak references in hearing order, and `tell` checks each listener
 * again just before calling it, so callbacks may add, remove or destroy listeners. Only the start
 * of a touch is offered to that whole order; its later phases go straight to the claimants, which
 * `fingers_` keeps until the finger is lifted or cancelled.
 */
#include "engine/input/Input.h"

#include "engine/core/Surface.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace lantern {
namespace {

// The children must be sorted by z, since the first loop stops at the first one that is not
// negative. Children at -1, 0 and 2 give the order -1, the node itself, 0, 2.
void collectListeningNodes(Node& node, std::vector<Node*>& inDrawingOrder)
{
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        collectListeningNodes(**child, inDrawingOrder);
    if (!node.listeners().empty())
        inDrawingOrder.push_back(&node);
    for (; child != children.end(); ++child)
        collectListeningNodes(**child, inDrawingOrder);
}

std::vector<Node*> listeningNodesFromTheTop()
{
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene())
        collectListeningNodes(*scene, nodes);
    std::ranges::reverse(nodes);
    // Stable, so that nodes of equal `globalZ` stay topmost first: A, B and C, drawn in that order
    // with 0, 1 and 0, come out as B, C, A.
    std::ranges::stable_sort(nodes, std::greater{}, &Node::globalZ);
    return nodes;
}

} // namespace

Input& input()
{
    static Input instance;
    return instance;
}

void Input::addListener(Listener* listener, int priority)
{
    listener->remove();
    listener->fixed_ = true;
    // `Listener::remove` leaves a fixed listener's entry in this list, so the old one must go here
    // or the listener would hear twice. Entries whose listener has died go too.
    std::erase_if(fixedListeners_, [listener](const FixedListener& fixed) {
        return !fixed.listener || fixed.listener.get() == listener;
    });
    // Behind those of equal priority, which therefore hear in the order added.
    const auto place = std::ranges::upper_bound(fixedListeners_, priority, {}, &FixedListener::priority);
    fixedListeners_.insert(place, {listener, priority});
}

template <class Kind>
std::vector<Weak<Kind>> Input::listenersInOrder()
{
    std::vector<Weak<Kind>> ordered;
    const auto take = [&ordered](Listener* listener) {
        if (auto* ofKind = dynamic_cast<Kind*>(listener))
            ordered.emplace_back(ofKind);
    };
    // Priority 0 counts as not negative and so comes after the nodes.
    const auto takeFixed = [&](bool negative) {
        for (const auto& [listener, priority] : fixedListeners_) {
            if (listener && listener->fixed_ && (priority < 0) == negative)
                take(listener);
        }
    };

    takeFixed(true);
    for (const Node* node : listeningNodesFromTheTop()) {
        for (const auto& listener : node->listeners())
            take(listener);
    }
    takeFixed(false);
    return ordered;
}

template <class Kind, class Tell>
void Input::tell(const std::vector<Weak<Kind>>& listeners, Tell tellOne)
{
    // A callback may post an event of its own, which has its own propagation.
    const bool outerEventPropagates = std::exchange(propagating_, true);
    for (const Weak<Kind>& candidate : listeners) {
        // Held during the call, since the callback may drop the last other reference.
        const Ref<Kind> listener = candidate.get();
        if (propagating_ && listener && listener->isListening())
            tellOne(*listener);
    }
    propagating_ = outerEventPropagates;
}

void Input::post(std::string_view eventName, void* userData)
{
    tell(listenersInOrder<EventListener>(), [&](EventListener& listener) {
        if (listener.eventName == eventName)
            listener.onEvent(userData);
    });
}

void Input::setEnabled(bool enabled)
{
    // Switched off before cancelling, so a touch that a callback tries to start is turned away.
    enabled_ = enabled;
    if (!enabled)
        cancelAllTouches();
}

void Input::touchBegan(int finger, Vec2 location)
{
    // If the finger is still down from before, the claimants of its old touch hear an end to it
    // first.
    touchCancelled(finger);
    if (!enabled_)
        return;

    const Touch touch{finger, location, location, location};
    fingers_[finger] = {touch, {}};
    tell(listenersInOrder<TouchListener>(), [&](TouchListener& listener) {
        if (!listener.onBegan(touch))
            return;
        // Looked up afresh because `onBegan` may have cancelled the finger.
        if (const auto down = fingers_.find(finger); down != fingers_.end())
            down->second.claimants.emplace_back(&listener);
        if (listener.swallows)
            stopPropagation();
    });
}

void Input::touchMoved(int finger, Vec2 location)
{
    const auto down = fingers_.find(finger);
    if (down == fingers_.end())
        return;
    Touch& touch = down->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    // A copy, because a callback may cancel the finger and so erase the claimants being walked.
    report(Finger(down->second), &TouchListener::onMoved);
}

void Input::touchEnded(int finger, Vec2 location)
{
    // Taken out of the map first, so callbacks find the finger up, and one that cancels all
    // touches does not report it twice.
    if (auto lifted = fingers_.extract(finger)) {
        Touch& touch = lifted.mapped().touch;
        touch.previousLocation = std::exchange(touch.location, location);
        report(lifted.mapped(), &TouchListener::onEnded);
    }
}

void Input::touchCancelled(int finger)
{
    if (const auto cancelled = fingers_.extract(finger))
        report(cancelled.mapped(), &TouchListener::onCancelled);
}

void Input::touchInWindow(const Surface& window, FingerPhase phase, int finger, Vec2 windowFractions)
{
    const Vec2 fractions = window.toFrameFractions(windowFractions);
    // A finger dragged to x = 1.2 is reported at 1.0. One that comes down there is ignored,
    // because clamping changed its point.
    const Vec2 inFrame{std::clamp(fractions.x, 0.0, 1.0), std::clamp(fractions.y, 0.0, 1.0)};
    const Vec2 location = director().visibleSize().at(inFrame);
    if (phase == FingerPhase::moved)
        touchMoved(finger, location);
    else if (phase == FingerPhase::up)
        touchEnded(finger, location);
    else if (inFrame == fractions)
        touchBegan(finger, location);
}

void Input::cancelAllTouches()
{
    // Starts from the front each round, as callbacks may change the map.
    while (!fingers_.empty())
        touchCancelled(fingers_.begin()->first);
}

void Input::report(const Finger& finger, TouchPhase phase)
{
    tell(finger.claimants, [&](TouchListener& listener) { (listener.*phase)(finger.touch); });
}

void Input::keyPressed(Key key)
{
    if (enabled_)
        tell(listenersInOrder<KeyListener>(), [key](KeyListener& listener) { listener.onPressed(key); });
}

void Input::keyReleased(Key key)
{
    if (enabled_)
        tell(listenersInOrder<KeyListener>(), [key](KeyListener& listener) { listener.onReleased(key); });
}

void Input::accelerated(const Acceleration& acceleration)
{
    // Readings that arrive while either switch is off are dropped, not kept for later.
    if (!enabled_ || !accelerometerEnabled_)
        return;
    tell(listenersInOrder<AccelerationListener>(),
         [&](AccelerationListener& listener) { listener.onAcceleration(acceleration); });
}

} // namespace lantern
