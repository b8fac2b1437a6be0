// An action changes a node over time. Build one with the functions of Actions.h and hand it to Node::run, which owns
// it from then on. This header is only needed to write a new kind of action.
#pragma once

#include <memory>

namespace lantern {

class Node;

/// One run of an action on a node.
struct Performance {
    Node& node;
    /// Set when the action is stopped, perhaps by one of its own steps.
    bool stopped = false;
};

class Motion {
public:
    virtual ~Motion() = default;

    /// In seconds; 0 for a step that takes no time, infinity for one that never ends.
    virtual double duration() const = 0;
    /// Runs before the first `seek`, and again before each repetition.
    virtual void start(Performance& performance) = 0;
    /// Shows the state at this time. An easing may ask for a time just outside the duration.
    virtual void seek(Performance& performance, double time) = 0;
    virtual void finish(Performance& performance) { seek(performance, duration()); }
};

using Action = std::unique_ptr<Motion>;

/// Names a running action, to stop it by. 0 names none.
using ActionId = unsigned long;

} // namespace lantern
