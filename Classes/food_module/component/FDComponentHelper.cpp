/*
 * Each function creates a component, attaches it to the node and wraps the caller's callback in
 * one that supplies what the caller needs: the touch for a tap, the drag itself for an arrival.
 */
#include "food_module/component/FDComponentHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace lantern {
namespace {

bool exists(const Node* node)
{
    return expect(node != nullptr, "FDComponentHelper", "Node must not be null!");
}

} // namespace

FDComponentTouchClick* FDComponentHelper::addClickComponent(Node* node, Callback<void(const Touch&)> onTapped)
{
    if (!exists(node))
        return nullptr;
    // The old tap goes first, so that the node has room for the new one.
    node->removeComponent(node->component(FDComponentTouchClick::componentName));
    auto* tap = node->attach(FDComponentTouchClick::create());
    tap->onClick = [tap, onTapped = std::move(onTapped)](const Touch& touch) {
        // Switched off before the callback, so a callback that enables the tap again has the last
        // word.
        tap->setEnabled(false);
        onTapped(touch);
    };
    return tap;
}

FDComponentTouchMoveToPosition*
FDComponentHelper::addMoveToComponent(Node* node, Vec2 target,
                                      Callback<void(FDComponentTouchMoveToPosition*)> onArrived)
{
    if (!exists(node))
        return nullptr;
    auto* drag = node->attach(FDComponentTouchMoveToPosition::create(target));
    drag->onMoveToPositionDone = [drag, onArrived = std::move(onArrived)] { onArrived(drag); };
    return drag;
}

} // namespace lantern
