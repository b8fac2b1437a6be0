/*
 * Builds rules from small steps: one group of methods returns copies with a limit or a further
 * condition, and the other finishes the rule with a verb, a gesture and the time of its middle in
 * seconds. Nothing is played here. Gestures run later, so they capture their arguments by value
 * and look up places at the time of playing. Those made of presses and slides do not lift the
 * finger themselves.
 */
#include "playtest/Rule.h"

#include "engine/scene/Director.h"
#include "playtest/ScriptedPlayer.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr double carrySeconds = 0.4;
constexpr double reachSeconds = 0.1;
constexpr double secondsPerKnobTurn = 2;

Vec2 keptOnScreen(Vec2 point)
{
    const Size screen = director().visibleSize();
    return {std::clamp(point.x, 0.0, screen.width), std::clamp(point.y, 0.0, screen.height)};
}

// A query is waited for until it is found; a plain point is used as it is.
Vec2 locate(ScriptedPlayer& player, const Place& place)
{
    const auto* query = std::get_if<Query>(&place);
    return query ? query->grip(player.waitFor(*query)) : std::get<Vec2>(place);
}

/// Presses the grip and slides until the node's position is at the point.
void carry(Player& player, const Node& node, Vec2 grip, Vec2 point)
{
    // Keeps the finger's offset from the node. A node at (100, 100) gripped at (120, 110) and
    // bound for (300, 200) takes the finger to (320, 210).
    const Vec2 end = keptOnScreen(grip + point - node.worldPosition());
    player.press(grip);
    player.slideTo(end, carrySeconds);
}

void circleAround(Player& player, Vec2 centre, double radius, double turns)
{
    // Moves out to the top of the circle first, since slideAround is given a centre but no radius.
    player.slideTo(centre + Vec2{0, radius}, reachSeconds);
    player.slideAround(centre, turns);
}

} // namespace

When When::times(int limit) const
{
    When limited = *this;
    // The smaller limit wins: times(3).times(5) stays at 3.
    limited.rule_.limit = std::min(limit, rule_.limit.value_or(limit));
    return limited;
}

When When::onlyIf(bool wanted) const
{
    // An unwanted rule stays in the list with a limit of 0, so it gets no turn and does not hold
    // up the next button.
    return wanted ? *this : times(0);
}

When When::provided(Condition condition) const
{
    When narrower = *this;
    narrower.rule_.conditions.push_back(std::move(condition));
    return narrower;
}

When When::alongWith(const Query& alsoSeen) const
{
    // The query is kept and asked afresh each time the condition is checked.
    return provided([alsoSeen] { return alsoSeen.first() != nullptr; });
}

When When::unless(const Query& seen) const
{
    return provided([seen] { return seen.first() == nullptr; });
}

// A fixed point needs no condition; a place given as a query must be in sight before the rule
// applies.
When When::needing(const Place& place) const
{
    const auto* query = std::get_if<Query>(&place);
    return query ? alongWith(*query) : *this;
}

Rule When::perform(std::string verb, Rule::Gesture gesture, double middle) const
{
    Rule rule = rule_;
    rule.verb = std::move(verb);
    rule.middle = middle;
    rule.gesture = std::move(gesture);
    return rule;
}

Rule When::tap() const
{
    return perform("tap", [](Player& player, Node&, Vec2 grip) { player.tap(grip); });
}

Rule When::hold(double seconds) const
{
    const auto gesture = [=](Player& player, Node&, Vec2 grip) { player.hold(grip, seconds); };
    return perform("hold", gesture, seconds / 2);
}

Rule When::dragTo(const Place& place, double restSeconds) const
{
    const auto gesture = [=](ScriptedPlayer& player, Node& node, Vec2 grip) {
        // The place is located before carry presses, so any waiting for it happens with the finger
        // still up.
        carry(player, node, grip, locate(player, place));
        player.wait(restSeconds);
    };
    // With a rest of 2 s the middle is 0.4 + 1 = 1.4 s, during the rest; without one it is 0.2 s,
    // halfway through the carry.
    return needing(place).perform("drag", gesture, restSeconds > 0 ? carrySeconds + restSeconds / 2 : carrySeconds / 2);
}

Rule When::dragBy(Vec2 offset, double seconds) const
{
    const auto gesture = [=](Player& player, Node&, Vec2 grip) {
        player.drag(grip, keptOnScreen(grip + offset), seconds);
    };
    return perform("drag", gesture, seconds / 2);
}

Rule When::stir(double radius, double turns) const
{
    const auto gesture = [=](Player& player, Node&, Vec2 grip) {
        player.press(grip);
        circleAround(player, grip, radius, turns);
        player.slideTo(grip, reachSeconds);
    };
    // Counts one second for each turn. Negative turns take just as long, hence the absolute value.
    return perform("stir", gesture, std::abs(turns) / 2);
}

Rule When::stirAt(const Place& centre, double radius, double turns) const
{
    const auto gesture = [=](ScriptedPlayer& player, Node& node, Vec2 grip) {
        const Vec2 point = locate(player, centre);
        // Must be worked out before the carry, which moves the node and so changes its world
        // position.
        const Vec2 fingerCentre = grip + point - node.worldPosition();
        carry(player, node, grip, point);
        circleAround(player, fingerCentre, radius, turns);
    };
    return needing(centre).perform("stir", gesture, carrySeconds + std::abs(turns) / 2);
}

Rule When::turn(double degrees) const
{
    // For 90 degrees this is a quarter turn, which takes 0.5 s and has its middle at 0.25 s.
    const double turns = degrees / 360;
    const auto gesture = [=](Player& player, Node& node, Vec2 grip) {
        player.press(grip);
        player.slideAround(node.worldPosition(), turns, secondsPerKnobTurn);
    };
    return perform("turn", gesture, std::abs(turns) * secondsPerKnobTurn / 2);
}

Rule When::rub(Vec2 reach, int times) const
{
    const auto gesture = [=](Player& player, Node&, Vec2 grip) {
        player.press(grip);
        // Each of the given times is one stroke out and one back across the grip, 0.2 s apiece.
        // Three times make 6 strokes in 1.2 s, with the middle at 0.6 s.
        for (int stroke = 0; stroke < 2 * times; ++stroke)
            player.slideTo(keptOnScreen(stroke % 2 == 0 ? grip + reach : grip - reach), carrySeconds / 2);
        player.slideTo(grip, reachSeconds);
    };
    return perform("rub", gesture, times * carrySeconds / 2);
}

Rule When::sweep(const Query& surface, double rowGap) const
{
    const auto gesture = [=](ScriptedPlayer& player, Node& node, Vec2 grip) {
        const Rect box = boxOnScreen(player.waitFor(surface));
        // Added to each target so that the node, not the finger, runs along the rows.
        const Vec2 toFinger = grip - node.worldPosition();
        player.press(grip);
        // Rows go from the top down: a height of 100 with a gap of 40 gives rows at 0, 40 and 80.
        // The gap must be above zero for the loop to end.
        for (int row = 0; row * rowGap <= box.size.height; ++row) {
            const double y = box.top() - row * rowGap;
            player.slideTo(keptOnScreen(Vec2{box.left(), y} + toFinger), carrySeconds / 2);
            player.slideTo(keptOnScreen(Vec2{box.right(), y} + toFinger), carrySeconds / 2);
        }
    };
    // The surface's size is not known when the rule is built, so the middle is a fixed 1.2 s, the
    // time of three rows.
    return alongWith(surface).perform("sweep", gesture, 3 * carrySeconds);
}

Rule When::tilt(double x, double seconds) const
{
    const auto gesture = [=](Player& player, Node&, Vec2) {
        // The first half of the time raises the tilt evenly, one step a frame, and the second half
        // holds it. The middle, at a quarter of the time, falls halfway up the rise.
        const int steps = static_cast<int>(seconds * Player::framesPerSecond / 2);
        for (int step = 1; step <= steps; ++step) {
            player.tilt(x * step / steps);
            player.frames(1);
        }
        player.wait(seconds / 2);
    };
    return perform("tilt", gesture, seconds / 4);
}

Rule When::shake(double seconds) const
{
    const auto gesture = [=](Player& player, Node&, Vec2) { player.shake(seconds); };
    return perform("shake", gesture, seconds / 2);
}

} // namespace lantern
