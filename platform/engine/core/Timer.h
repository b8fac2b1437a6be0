// A repeating timer that belongs to whoever holds it and stops when it is destroyed. It runs whether or not its
// holder is in a scene; a node's own timers (Node::startTimer) wait for that. It may be stopped, restarted or
// destroyed from inside its callback.
#pragma once

#include "engine/core/Callback.h"

#include <memory>

namespace lantern {

/// A timer of this interval fires once in every frame, however the frames jitter.
constexpr double everyFrame = 1.0 / 60;

class Timer {
public:
    /// Receives the seconds since the last tick.
    using Tick = Callback<void(double)>;

    void start(double interval, Tick tick);
    void stop();
    void pause();
    void resume();
    bool isStarted() const { return state_ != nullptr; }

    /// The director's call, once a frame. Timers tick in the order in which they were started.
    static void advanceAll(double seconds);

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace lantern
