// The actions that are made of other actions.
#include "engine/action/Actions.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <limits>

namespace lantern {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

/// Plays its steps in order, for a number of rounds that may be endless.
class Series : public Motion {
public:
    // The durations are summed once, here, so a step's duration must not change later.
    Series(std::vector<Action> steps, double rounds) : steps_(std::move(steps))
    {
        for (const Action& step : steps_)
            roundDuration_ += step->duration();
        // Without the check, endless rounds of no steps would multiply infinity by zero and give
        // NaN. The duration below avoids the same for steps that take no time.
        stepCount_ = steps_.empty() ? 0 : rounds * static_cast<double>(steps_.size());
        duration_ = rounds == endless ? endless : rounds * roundDuration_;
    }

    double duration() const override { return duration_; }

    // Steps are not started here but when their turn comes, so each reads the node as the step
    // before left it.
    void start(Performance&) override
    {
        stepsDone_ = 0;
        stepStartTime_ = 0;
        stepStarted_ = false;
    }

    // Plays everything due up to this time, perhaps several steps in one call. With steps of 0.5,
    // 0 and 0.3 seconds, a seek to 0.6 finishes the first, runs the second and shows the third at
    // 0.1.
    void seek(Performance& performance, double time) override
    {
        while (hasStepLeft()) {
            Motion& step = *steps_[stepsDone_ % steps_.size()];
            // After a stop, the instant steps that come next still run, up to the first step that
            // takes time or the end of the round. Without the check for the round, an endless
            // series of instant steps would go on.
            if (performance.stopped && (step.duration() > 0 || isAtRoundStart()))
                return;
            if (!std::exchange(stepStarted_, true))
                step.start(performance);

            const double stepTime = time - stepStartTime_;
            // The tolerance absorbs rounding in the summed times, which could otherwise leave the
            // last step just short of its end when the series is finished.
            if (stepTime < step.duration() - timeTolerance) {
                step.seek(performance, stepTime);
                return;
            }
            step.finish(performance);
            // Adds the step's own length, not the time of the frame, so what the frame ran over
            // counts towards the next step.
            stepStartTime_ += step.duration();
            stepStarted_ = false;
            ++stepsDone_;
            // Endless rounds that take no time are played one a frame.
            if (duration_ == endless && roundDuration_ == 0 && isAtRoundStart())
                return;
        }
    }

private:
    // Compared as doubles because the count may be infinite, which is never reached.
    bool hasStepLeft() const { return static_cast<double>(stepsDone_) < stepCount_; }
    // False before the very first step, when no round has been completed.
    bool isAtRoundStart() const { return stepsDone_ > 0 && stepsDone_ % steps_.size() == 0; }

    std::vector<Action> steps_;
    double stepCount_ = 0;
    double roundDuration_ = 0;
    double duration_ = 0;
    // Counts on through all rounds; the remainder by the number of steps gives the current one.
    std::size_t stepsDone_ = 0;
    double stepStartTime_ = 0;
    bool stepStarted_ = false;
};

// Plays its parts on one shared clock. A part shorter than the whole is finished once, when its
// time is reached, and then left alone, even if an easing turns the time back.
class Together : public Motion {
public:
    explicit Together(std::vector<Action> actions)
    {
        for (Action& action : actions) {
            // Has to be read before the next line moves the action away.
            duration_ = std::max(duration_, action->duration());
            parts_.push_back({std::move(action)});
        }
    }

    double duration() const override { return duration_; }

    void start(Performance& performance) override
    {
        for (Part& part : parts_) {
            part.finished = false;
            part.action->start(performance);
        }
    }

    void seek(Performance& performance, double time) override
    {
        for (Part& part : parts_) {
            // The longest parts follow an easing that overshoots; the others have ended by then.
            const double partDuration = part.action->duration();
            if (partDuration < duration_ && time >= partDuration - timeTolerance)
                part.finish(performance);
            else if (!part.finished)
                part.action->seek(performance, time);
        }
    }

    void finish(Performance& performance) override
    {
        for (Part& part : parts_)
            part.finish(performance);
    }

private:
    struct Part {
        Action action;
        bool finished = false;

        // The flag keeps a part that ended early from being finished again when the whole ends.
        void finish(Performance& performance)
        {
            if (!std::exchange(finished, true))
                action->finish(performance);
        }
    };

    std::vector<Part> parts_;
    double duration_ = 0;
};

// Bends only the times passed to seek. The finish goes straight through, so the action ends in its
// own final state whatever the curve gives at 1.
class Eased : public Motion {
public:
    Eased(Easing easing, Action action) : easing_(std::move(easing)), action_(std::move(action)) {}

    double duration() const override { return action_->duration(); }
    void start(Performance& performance) override { action_->start(performance); }
    void finish(Performance& performance) override { action_->finish(performance); }

    void seek(Performance& performance, double time) override
    {
        const double whole = duration();
        // A length of zero would divide by zero, and an infinite one could give NaN, so for these
        // the time passes unbent. Otherwise, halfway through 2 seconds, a curve that gives 0.25 at
        // 0.5 shows the action at 0.5 seconds. Only the curve's input is clamped; its result may
        // overshoot.
        const bool bendable = whole > 0 && whole < endless;
        action_->seek(performance, bendable ? whole * easing_(std::clamp(time / whole, 0.0, 1.0)) : time);
    }

private:
    Easing easing_;
    Action action_;
};

} // namespace

Action sequence(std::vector<Action> steps)
{
    return std::make_unique<Series>(std::move(steps), 1);
}

Action together(std::vector<Action> parts)
{
    return std::make_unique<Together>(std::move(parts));
}

Action repeat(int times, Action action)
{
    // A negative count becomes zero rounds, which play nothing and take no time.
    return std::make_unique<Series>(listOf(std::move(action)), std::max(0, times));
}

Action forever(Action action)
{
    return std::make_unique<Series>(listOf(std::move(action)), endless);
}

Action eased(Easing easing, Action action)
{
    return std::make_unique<Eased>(std::move(easing), std::move(action));
}

Action after(double seconds, Callback<> callback)
{
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace lantern
