// The actions that change one thing about a node, over time or at once.
#include "engine/action/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace lantern {
namespace {

// Asks begin for a new Change at each start, and that Change captures the node's state at that
// moment. A repeated moveBy therefore goes on from where the last round ended.
class Tween : public Motion {
public:
    Tween(double duration, std::function<Change(Node&)> begin)
        : duration_(std::max(0.0, duration)), begin_(std::move(begin))
    {
    }

    double duration() const override { return duration_; }
    void start(Performance& performance) override { change_ = begin_(performance.node); }
    // With no duration the fraction is 1, so the goal is reached at once. Under an easing the
    // fraction may fall outside 0 to 1.
    void seek(Performance&, double time) override { change_(duration_ > 0 ? time / duration_ : 1); }

private:
    double duration_;
    std::function<Change(Node&)> begin_;
    Change change_;
};

// Does its step on the first seek after a start. The inherited finish is a seek too, so the flag
// keeps the step from running twice, and start clears it for the next repetition.
class Instant : public Motion {
public:
    explicit Instant(Callback<void(Node&)> step) : step_(std::move(step)) {}

    double duration() const override { return 0; }
    void start(Performance&) override { done_ = false; }
    void seek(Performance& performance, double) override
    {
        if (!std::exchange(done_, true))
            step_(performance.node);
    }

private:
    Callback<void(Node&)> step_;
    bool done_ = false;
};

Action instantly(Callback<void(Node&)> step)
{
    return std::make_unique<Instant>(std::move(step));
}

/// Moves the node from where it stands to the goal, carrying along whatever else moves it meanwhile.
Change travel(Node& node, Vec2 goal)
{
    // Here last is the place planned at the previous step, so the node's distance from it is what
    // others have added since. Going from 0 to 100, with 50 planned halfway, a node pushed to 60
    // ends at 110. That is also why two moves at once add up.
    return [&node, goal, start = node.position(), last = node.position()](double fraction) mutable {
        const Vec2 planned = blend(start, goal, fraction);
        node.setPosition(planned + (node.position() - last));
        last = planned;
    };
}

// Sets the scale outright, unlike travel, so a change made by others meanwhile is overwritten at
// the next step.
Change rescale(Node& node, Vec2 goal)
{
    return [&node, goal, start = Vec2{node.scaleX(), node.scaleY()}](double fraction) {
        const Vec2 scale = blend(start, goal, fraction);
        node.setScale(scale.x, scale.y);
    };
}

Change turn(Node& node, double from, double to)
{
    return [&node, from, to](double fraction) { node.setRotation(blend(from, to, fraction)); };
}

} // namespace

Action tween(double duration, std::function<Change(Node&)> begin)
{
    return std::make_unique<Tween>(duration, std::move(begin));
}

Action moveBy(double duration, Vec2 offset)
{
    // The goal is worked out when the action starts, from the node's position then.
    return tween(duration, [offset](Node& node) { return travel(node, node.position() + offset); });
}

Action moveTo(double duration, Vec2 position)
{
    return tween(duration, [position](Node& node) { return travel(node, position); });
}

Action depthTo(double duration, double depth)
{
    return tween(duration, [depth](Node& node) -> Change {
        return [&node, depth, start = node.depth()](double fraction) { node.setDepth(blend(start, depth, fraction)); };
    });
}

Action scaleTo(double duration, double scale)
{
    return scaleTo(duration, scale, scale);
}

Action scaleTo(double duration, double scaleX, double scaleY)
{
    return tween(duration, [scaleX, scaleY](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

Action rotateTo(double duration, double degrees)
{
    return tween(duration, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the turn runs from
        // -10, the same direction as 350, up to 10. Counting back from the goal makes the node end
        // at exactly the angle asked for, not at 370.
        const double way = std::remainder(degrees - node.rotation(), 360);
        return turn(node, degrees - way, degrees);
    });
}

Action rotateBy(double duration, double degrees)
{
    // The angle isn't shortened, so 720 makes two full turns.
    return tween(duration, [degrees](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action swingTo(double duration, Vec2 degrees)
{
    return tween(duration, [degrees](Node& node) -> Change {
        return [&node, degrees, start = node.swing()](double t) { node.setSwing(blend(start, degrees, t)); };
    });
}

Action fadeTo(double duration, int opacity)
{
    return tween(duration, [opacity](Node& node) -> Change {
        return [&node, opacity, start = node.opacity()](double fraction) {
            // Blends in doubles and rounds only the result, since opacity is a whole number:
            // halfway from 0 to 255 is 127.5, which becomes 128. The start stays as captured, so
            // rounding doesn't build up.
            node.setOpacity(static_cast<int>(std::lround(blend<double>(start, opacity, fraction))));
        };
    });
}

Action fadeIn(double duration)
{
    return fadeTo(duration, 255);
}

Action fadeOut(double duration)
{
    return fadeTo(duration, 0);
}

Action delay(double duration)
{
    // Only the duration matters here. The Change still has to be a real function, because calling
    // an empty one throws.
    return tween(duration, [](Node&) -> Change { return [](double) {}; });
}

Action call(Callback<> callback)
{
    return instantly([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Vec2 position)
{
    // A move running on the same node takes this jump for an outside change and carries it along
    // to its end.
    return instantly([position](Node& node) { node.setPosition(position); });
}

Action show()
{
    return instantly([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instantly([](Node& node) { node.setVisible(false); });
}

Action removeSelf()
{
    return instantly([](Node& node) { node.removeFromParent(); });
}

} // namespace lantern
