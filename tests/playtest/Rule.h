// One line of a step script: when this is on the screen, do that to it.
//
//     when(picture("egg0.png").with<FDComponentTouchMoveToPosition>()).dragTo(at(243, 611))
//     when(picture("rice?.png")).once().tap()
//
// The conditions come first and the gesture last. ScriptedPlayer::follow plays a list of rules.
#pragma once

#include "playtest/Query.h"
#include "support/Player.h"

#include <variant>

namespace lantern {

class ScriptedPlayer;

/// A point of the world, or the grip of what a query finds when the gesture begins.
using Place = std::variant<Vec2, Query>;

struct Rule {
    /// Is handed the node that was found and its grip.
    using Gesture = Callback<void(ScriptedPlayer&, Node&, Vec2)>;

    Query subject;
    std::vector<Condition> conditions;
    std::optional<int> limit;
    std::string verb;
    /// Seconds into the gesture at which it is photographed; 0 for a gesture that has no middle.
    double middle = 0;
    Gesture gesture;
};

class When {
public:
    explicit When(Query subject) : rule_{std::move(subject)} {}

    /// For what is optional: a rule with a limit still plays while the next button shows, and next waits for it.
    When times(int limit) const;
    When once() const { return times(1); }
    /// False leaves the rule out: `.onlyIf(style == Style::second)`.
    When onlyIf(bool wanted) const;
    When provided(Condition condition) const;
    When alongWith(const Query& alsoSeen) const;
    When unless(const Query& seen) const;

    Rule tap() const;
    Rule hold(double seconds) const;
    /// Carries it until its position is at the place, and rests there for so long before letting go.
    Rule dragTo(const Place& place, double restSeconds = 0) const;
    Rule dragBy(Vec2 offset, double seconds = 0.4) const;
    /// Circles from its grip, or carries it to a place and circles there.
    Rule stir(double radius = 70, double turns = 4) const;
    Rule stirAt(const Place& centre, double radius = 70, double turns = 4) const;
    /// Takes its grip round its position, like a knob's; clockwise is positive. Use `grippedAt` for a point on the rim.
    Rule turn(double degrees) const;
    /// So far to either side of the grip.
    Rule rub(Vec2 reach, int times = 4) const;
    /// Carries it to and fro over all of what the query finds, in rows so far apart.
    Rule sweep(const Query& surface, double rowGap = 40) const;
    /// Leans the device by so many g, negative to the left, and levels it again.
    Rule tilt(double x, double seconds = 1.5) const;
    Rule shake(double seconds = 2) const;
    /// Any other gesture. The node stays alive while it runs.
    Rule perform(std::string verb, Rule::Gesture gesture, double middle = 0) const;

private:
    /// Also waits for the place to be on the screen.
    When needing(const Place& place) const;

    Rule rule_;
};

inline When when(Query subject)
{
    return When(std::move(subject));
}

} // namespace lantern
