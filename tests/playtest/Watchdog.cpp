/*
 * Looks at the running scene after each frame and, once another has taken its place, logs what the
 * old one left behind. Weak references to its nodes and a record of its loops are gathered while
 * it runs, then compared with what still lives or sounds. Frames during a transition are passed
 * over, so the record stays as it was before the change began.
 */
#include "playtest/Watchdog.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "playtest/Query.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int framesBetweenCounts = 15;

} // namespace

Node* runningScreen()
{
    const Scene* scene = director().runningScene();
    return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
}

std::string runningScreenName()
{
    const Node* screen = runningScreen();
    return screen ? className(typeid(*screen)) : "";
}

void Watchdog::afterFrame()
{
    Scene* running = director().runningScene();
    if (!running || director().isChangingScene())
        return;
    if (running != scene_) {
        // Both checks need the old scene's records and name, so they come before these are
        // replaced.
        checkLoops();
        checkNodes();
        scene_ = running;
        screenName_ = runningScreenName();
        framesInScene_ = 0;
        nodesOfScene_.clear();
    }
    // Counts on frames 0, 15, 30 and so on; a node that comes and goes in between is not noticed.
    if (framesInScene_++ % framesBetweenCounts == 0)
        remember(*running);
    loopsOfScene_ = audio().soundingLoops();
    soundsOfScene_ = sandbox_.sounds.size();
}

void Watchdog::remember(Node& node)
{
    nodesOfScene_[&node] = &node;
    for (const auto& child : node.children())
        remember(*child);
}

void Watchdog::checkLoops() const
{
    const auto startedSince = sandbox_.sounds.begin() + static_cast<std::ptrdiff_t>(soundsOfScene_);
    for (const std::string& loop : audio().soundingLoops()) {
        const PlayedSound start{PlayedSound::Kind::loop, loop};
        // A loop that the new scene has started itself is in the sounds played since the old one's
        // last recorded frame, and is no leftover.
        const bool startedAnew = std::find(startedSince, sandbox_.sounds.end(), start) != sandbox_.sounds.end();
        if (!startedAnew && std::ranges::count(loopsOfScene_, loop) > 0)
            logError("the loop \"{}\" still sounds after {} has gone", loop, screenName_);
    }
}

void Watchdog::checkNodes() const
{
    for (const auto& [address, node] : nodesOfScene_) {
        const auto isThisNode = [&node](const Weak<Node>& held) { return held.get() == node.get(); };
        // A node that is running or has a parent may have been moved elsewhere, so only a detached
        // one that still lives is reported.
        if (node && !node->isRunning() && !node->parent() && std::ranges::none_of(inHand_, isThisNode))
            logError("{} has gone, but something still holds its {}", screenName_, describe(*node));
    }
}

void Watchdog::shutDownAndCheck()
{
    director().shutDown();
    textures().dropUnused();
    for (const std::string& loop : audio().soundingLoops())
        logError("the loop \"{}\" still sounds after the last scene has gone", loop);
    // The exemption for nodes in the hand ends here.
    inHand_.clear();
    checkNodes();
    if (const int leaked = Object::liveCount() - objectsAtStart_; leaked > 0)
        logError("{} objects outlive the last scene: does a closure hold a Ref to its own owner?", leaked);
}

} // namespace lantern
