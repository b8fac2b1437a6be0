/*
 * Lets FDComponentDragToPour handle the child's input and hangs the episode on its callbacks: a
 * tip on arrival, then the stream and the content, then the stream's removal, and last the exit.
 */
#include "food_module/process/FDProcessPourBase.h"

#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentDragToPour.h"

namespace lantern {

void FDProcessPourBase::awaitPour(Node* container, double angle)
{
    auto* pour = container->attach(FDComponentDragToPour::create(toPosition(), angle));
    pour->onArrived = [container] { tips().showAccelarateTip(container->parent(), container->position(), true); };
    // Does two jobs: it starts the pour and tells the component how long the pour lasts.
    pour->pourTimeGetter = [this, container] { return beginPour(*container); };
    pour->onPourTimeUp = [this] { removeFlow(); };
    pour->onPourFinished = [this, container] { finishPour(container); };
}

double FDProcessPourBase::beginPour(Node& container)
{
    // Read once, so that the content and the component work with the same time.
    const double seconds = tuning().getPourDuration();
    flow_ = startFlow(container);
    addContent(seconds);
    return seconds;
}

void FDProcessPourBase::removeFlow()
{
    // Not by its name, which the stream of another bottle may share.
    if (flow_)
        flow_->removeFromParent();
}

void FDProcessPourBase::finishPour(Node* container)
{
    // The sound may outlast the stream, which went when the pour time was up.
    stopSound();
    leave(container);
}

} // namespace lantern
