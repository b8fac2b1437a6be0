/*
 * Each timer solely owns its state, while the shared list watches it weakly; stopping or
 * restarting drops the state, and the next frame sweeps its entry out.
 */
#include "engine/core/Timer.h"

#include "engine/core/Clock.h"

#include <vector>

namespace lantern {

struct Timer::State {
    double interval = 0;
    Tick tick;
    double elapsed = 0;
    bool paused = false;

    void advance(double seconds)
    {
        if (paused)
            return;
        elapsed += seconds;
        // Time past the interval is handed to the tick, not carried over: a 1 s timer reaching
        // 1.01 passes 1.01 and restarts from 0.
        if (interval <= everyFrame + timeTolerance || elapsed >= interval - timeTolerance)
            tick(std::exchange(elapsed, 0));
    }
};

namespace {

std::vector<std::weak_ptr<Timer::State>> startedTimers;

} // namespace

void Timer::start(double interval, Tick tick)
{
    state_ = std::make_shared<State>(State{interval, std::move(tick)});
    startedTimers.push_back(state_);
}

void Timer::stop()
{
    state_.reset();
}

void Timer::pause()
{
    if (state_)
        state_->paused = true;
}

void Timer::resume()
{
    if (state_)
        state_->paused = false;
}

void Timer::advanceAll(double seconds)
{
    std::erase_if(startedTimers, [](const auto& timer) { return timer.expired(); });
    // Timers that a tick starts are appended, and wait for the next frame.
    const std::size_t due = startedTimers.size();
    for (std::size_t index = 0; index < due; ++index) {
        // The lock keeps the state alive while its own callback stops or restarts the timer.
        if (const auto timer = startedTimers[index].lock())
            timer->advance(seconds);
    }
}

} // namespace lantern
