/*
 * Takes one action from start to stop. The start waits for the first advance in which the node is
 * running and not paused, and time skipped until then isn't counted. The last frame calls finish
 * rather than seek, so the action ends exactly at its goal however long the frame was.
 */
#include "engine/action/RunningAction.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace lantern {
namespace {

ActionId lastId = 0;

} // namespace

RunningAction::RunningAction(Node& node, Action action) : id_(++lastId), performance_{node}, action_(std::move(action))
{
}

void RunningAction::advance(double seconds)
{
    if (isOver() || !performance_.node.isRunning() || performance_.node.areActionsPaused())
        return;
    if (!std::exchange(started_, true))
        action_->start(performance_);

    elapsed_ += seconds;
    if (elapsed_ < action_->duration() - timeTolerance) {
        action_->seek(performance_, elapsed_);
    } else {
        action_->finish(performance_);
        stop();
    }
}

} // namespace lantern
