// Logs an error for whatever a scene leaves behind when it goes: a loop that still sounds, or a node that still lives.
#pragma once

#include "engine/scene/Scene.h"
#include "support/Sandbox.h"

#include <map>

namespace lantern {

class Watchdog {
public:
    explicit Watchdog(const Sandbox& sandbox) : sandbox_(sandbox) {}

    void afterFrame();
    /// While it lasts, the node that the player has in its hand, and so keeps alive, is no leak. A gesture may hold
    /// one thing while it taps another.
    class Hold {
    public:
        Hold(Watchdog& watchdog, Node* node) : watchdog_(watchdog) { watchdog_.inHand_.emplace_back(node); }
        ~Hold() { watchdog_.inHand_.pop_back(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Watchdog& watchdog_;
    };

    /// Ends the game, after which nothing may sound and no object may be left.
    void shutDownAndCheck();

private:
    void remember(Node& node);
    void checkLoops() const;
    void checkNodes() const;

    const Sandbox& sandbox_;
    const int objectsAtStart_ = Object::liveCount();

    std::vector<Weak<Node>> inHand_;
    Weak<Scene> scene_;
    std::string screenName_;
    int framesInScene_ = 0;
    std::map<const Node*, Weak<Node>> nodesOfScene_;
    // As they were in the scene's last frame before it asked for the next one.
    std::vector<std::string> loopsOfScene_;
    std::size_t soundsOfScene_ = 0;
};

/// The node that the running scene shows, or null; and the name of its class, or nothing.
Node* runningScreen();
std::string runningScreenName();

} // namespace lantern
