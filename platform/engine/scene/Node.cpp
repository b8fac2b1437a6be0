/*
 * Keeps the scene tree and carries entering, leaving, clean-up and drawing down through it. The
 * parent's children_ list holds the owning handles and parent_ points back without owning; the two
 * change together. Hooks may alter the tree while it is being walked, so entering and leaving loop
 * over copies and check each child's parent again. Objects taken out of a list are kept until the
 * frame ends, since their own code may still be on the call stack.
 */
#include "engine/scene/Node.h"

#include "engine/action/RunningAction.h"
#include "engine/core/Log.h"
#include "engine/input/Listeners.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace lantern {
namespace {

template <class T>
void eraseHandle(std::vector<Ref<T>>& handles, const T* object)
{
    std::erase_if(handles, [object](const Ref<T>& handle) { return handle.get() == object; });
}

template <class T, class Value, class Property>
T* firstWith(const std::vector<Ref<T>>& handles, const Value& value, Property property)
{
    const auto found = std::ranges::find_if(handles, [&](const Ref<T>& one) { return (*one.*property)() == value; });
    return found == handles.end() ? nullptr : found->get();
}

} // namespace

Ref<Node> Node::create()
{
    return make<Node>();
}

Node::Node() = default;

// Children and listeners can outlive the node through other handles, so their pointers back to it
// are cleared.
Node::~Node()
{
    stopAllActions();
    while (!components_.empty())
        removeComponent(components_.back());
    for (const auto& listener : listeners_)
        listener->node_ = nullptr;
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

Transform Node::toParentTransform() const
{
    const Vec2 pivot = anchorInPoints();
    // Without depth or swing, the corner is worked out directly. Position (100, 50), pivot (20,
    // 10), scale 2 and no rotation put it at (60, 30), so the scaled pivot lands on the position
    // again.
    if (depth_ == 0 && swing_ == Vec2{}) {
        const Vec2 scaledPivot{pivot.x * scale_.x, pivot.y * scale_.y};
        const Vec2 corner = position_ - (rotation_ == 0 ? scaledPivot : scaledPivot.rotated(rotation_));
        return Transform::placement(corner, rotation_, scale_);
    }
    // Read from right to left: the anchor moves to the origin, the content swings, is scaled,
    // turned and placed, and last gets its depth.
    return Transform::translation({}, depth_) * Transform::placement(position_, rotation_, scale_) *
           Transform::swing(swing_) * Transform::translation(-pivot);
}

Transform Node::toWorldTransform() const
{
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 point) const
{
    return toWorldTransform().apply(point);
}

Vec2 Node::toLocal(Vec2 worldPoint) const
{
    return toWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::worldPosition() const
{
    // The position already is the anchor's place in the parent's space, so the node's own
    // transform is not needed.
    return parent_ ? parent_->toWorld(position_) : position_;
}

Rect Node::boundingBox() const
{
    return toParentTransform().apply(Rect{{}, size_});
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity)
{
    // Clamped before the narrowing, which would turn 300 into 44.
    tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setZ(int z)
{
    // An unchanged z leaves the node at its place among its equals.
    if (std::exchange(z_, z) != z)
        bringToFront();
}

void Node::bringToFront()
{
    if (!parent_)
        return;
    // The parent's handle may be the last one; this one keeps the node alive between erasing and
    // inserting.
    const Ref<Node> self = this;
    eraseHandle(parent_->children_, this);
    parent_->insertChild(self);
}

void Node::insertChild(Ref<Node> child)
{
    // Goes behind the last child of equal or lower z: a new 0 among 0, 0, 5 lands before the 5.
    // This search and drawWithChildren both need the list sorted by z.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::addChild(const Ref<Node>& child)
{
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(const Ref<Node>& child, int z)
{
    if (!expect(child && !child->parent_, "Node", "a new child must exist and have no parent")) {
        // The caller may hold the only handle in a temporary; this keeps the pointer that `add`
        // returns valid for the rest of the frame.
        keepUntilFrameEnd(child);
        return;
    }
    child->z_ = z;
    child->parent_ = this;
    insertChild(child);
    if (running_)
        child->enterScene();
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    // Must come before the erasing below, which may drop the last handle. The exit hooks still see
    // the parent.
    keepUntilFrameEnd(this);
    exitScene();
    cleanUp();
    // An exit hook may have removed the node already.
    if (Node* parent = std::exchange(parent_, nullptr))
        eraseHandle(parent->children_, this);
}

void Node::removeAllChildren()
{
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->removeFromParent();
    }
}

Node* Node::childNamed(std::string_view name) const
{
    return firstWith(children_, name, &Node::name);
}

Node* Node::childTagged(int tag) const
{
    return firstWith(children_, tag, &Node::tag);
}

Node* Node::findNamed(std::string_view name)
{
    // Depth first, this node before its children. A companion is not searched.
    if (name_ == name)
        return this;
    for (const auto& child : children_) {
        if (Node* found = child->findNamed(name))
            return found;
    }
    return nullptr;
}

void Node::setCompanion(const Ref<Node>& companion)
{
    if (Node* old = dependentCompanion()) {
        keepUntilFrameEnd(old);
        old->exitScene();
    }
    companion_ = companion;
    if (running_ && dependentCompanion())
        companion_->enterScene();
}

void Node::collectNodes(std::vector<Ref<Node>>& nodes)
{
    nodes.emplace_back(this);
    for (const auto& child : children_)
        child->collectNodes(nodes);
    if (dependentCompanion())
        companion_->collectNodes(nodes);
}

void Node::enterScene()
{
    // The flag is set before the hooks run, so a nested call returns at once. A hook may also take
    // the node out again, hence the checks of running_ below.
    if (std::exchange(running_, true))
        return;
    paused_ = false;
    onEnter();
    onEntered();
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this)
            child->enterScene();
    }
    if (running_ && dependentCompanion())
        companion_->enterScene();
}

void Node::exitScene()
{
    if (!std::exchange(running_, false))
        return;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->exitScene();
    }
    if (dependentCompanion())
        companion_->exitScene();
    onExit();
    onExited();
}

void Node::cleanUp()
{
    stopAllActions();
    timers_.clear();
    for (const auto& child : children_)
        child->cleanUp();
    if (dependentCompanion())
        companion_->cleanUp();
}

ActionId Node::run(Action action)
{
    // Director::advance clears ended actions only from nodes in its scenes, so nodes outside them
    // are cleared here.
    std::erase_if(actions_, [](const auto& running) { return running->isOver(); });
    return actions_.emplace_back(make<RunningAction>(*this, std::move(action)))->id();
}

void Node::stopAction(ActionId id)
{
    if (RunningAction* action = firstWith(actions_, id, &RunningAction::id))
        action->stop();
}

void Node::stopAllActions()
{
    // The list is emptied first, so stopping works on a detached copy. An action may be stopped
    // from its own step, hence the keeping.
    for (auto& action : std::exchange(actions_, {})) {
        action->stop();
        keepUntilFrameEnd(action);
    }
}

bool Node::hasActions() const
{
    // Looks for the first action whose isOver is false; ended ones may still be listed.
    return firstWith(actions_, false, &RunningAction::isOver) != nullptr;
}

bool Node::hasAction(ActionId id) const
{
    const RunningAction* action = firstWith(actions_, id, &RunningAction::id);
    return action && !action->isOver();
}

void Node::startTimer(std::string_view name, double interval, Timer::Tick tick)
{
    stopTimer(name);
    NamedTimer& added = timers_.emplace_back();
    added.name = name;
    // Ticks that come while the node is outside the running scene are dropped, not made up later.
    added.timer.start(interval, [this, tick = std::move(tick)](double seconds) {
        if (running_)
            tick(seconds);
    });
}

void Node::stopTimer(std::string_view name)
{
    timers_.remove_if([name](const NamedTimer& timer) { return timer.name == name; });
}

bool Node::addComponent(const Ref<Component>& component)
{
    const bool acceptable = component && !component->owner_ && !this->component(component->name());
    if (!expect(acceptable, "Node", "a new component must be free and its name not yet taken")) {
        keepUntilFrameEnd(component);
        return false;
    }
    components_.push_back(component);
    component->owner_ = this;
    component->onAttach();
    return true;
}

Component* Node::component(std::string_view name) const
{
    return firstWith(components_, name, &Component::name);
}

void Node::removeComponent(Component* component)
{
    if (!component || component->owner_ != this)
        return;
    // Kept first, as the component is still used after its handle is erased. In onDetach the owner
    // is set, but looking up the name no longer finds this component.
    keepUntilFrameEnd(component);
    eraseHandle(components_, component);
    component->onDetach();
    component->owner_ = nullptr;
}

void Node::addListener(const Ref<Listener>& listener)
{
    // A listener belongs to one node at a time, so adding it here takes it off its former node.
    listener->remove();
    listener->node_ = this;
    listeners_.push_back(listener);
}

void Node::removeAllListeners()
{
    while (!listeners_.empty())
        listeners_.back()->remove();
}

void Node::visit(Renderer& renderer, const DrawState& parentState)
{
    if (!visible_)
        return;
    const DrawState state{parentState.transform * toParentTransform(), parentState.tint * tint_};
    // A raised node is handed to the renderer with its whole subtree. The state is copied and the
    // handle keeps the node alive until it is drawn.
    if (globalZ_ > 0)
        renderer.drawOnTop(globalZ_, [&renderer, state, self = Ref(this)] { self->drawWithChildren(renderer, state); });
    else
        drawWithChildren(renderer, state);
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state)
{
    // Colour and opacity cascade separately: with only opacity on, the children get white with
    // this node's alpha.
    DrawState inherited{state.transform, cascadesColor_ ? state.tint : colors::white};
    inherited.tint.a = cascadesOpacity_ ? state.tint.a : colors::white.a;

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->visit(renderer, inherited);
    draw(renderer, state);
    for (; child != children_.end(); ++child)
        (*child)->visit(renderer, inherited);
}

} // namespace lantern
