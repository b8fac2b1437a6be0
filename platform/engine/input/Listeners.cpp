/*
 * Decides whether a listener hears at this moment, and detaches it from where it was added.
 */
#include "engine/input/Listeners.h"

#include "engine/scene/Node.h"

namespace lantern {

bool Listener::isListening() const
{
    return enabled && (fixed_ || (node_ && node_->isRunning()));
}

void Listener::remove()
{
    fixed_ = false;
    if (Node* node = std::exchange(node_, nullptr)) {
        // The node may hold the last reference, so without this the erase could destroy the
        // listener inside its own callback.
        keepUntilFrameEnd(this);
        std::erase_if(node->listeners_, [this](const auto& listener) { return listener.get() == this; });
    }
}

Ref<TouchListener> TouchListener::shield()
{
    auto listener = make<TouchListener>();
    listener->onBegan = [](const Touch&) { return true; };
    listener->swallows = true;
    return listener;
}

} // namespace lantern
