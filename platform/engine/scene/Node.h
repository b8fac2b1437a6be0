// A node of the scene graph. It owns its children, components, listeners, actions and timers.
//
// A node's own space has its origin at the bottom-left corner of its content; its position, in its parent's space, is
// where its anchor point stands, and it scales and turns about that point. Children of negative z are drawn under it,
// the others over it, and those of equal z in the order in which they were added or given that z.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Timer.h"
#include "engine/core/Transform.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Component;
class Listener;
class Renderer;
class RunningAction;

/// Where and in which tint a node is drawn.
struct DrawState {
    Transform transform;
    Color tint;
};

class Node : public Object {
public:
    static constexpr int noTag = -1;

    static Ref<Node> create();
    Node();
    ~Node() override;
    /// The second phase of creation, run by `make`.
    virtual bool init() { return true; }

    // Place and shape
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// As fractions of the content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchorInPoints() const { return size_.at(anchor_); }
    /// A subclass may report another size than the one it stores. The anchor and `boundingBox` use the stored one.
    virtual Size contentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    void setScale(double x, double y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    /// Points towards the player; the picture grows by perspective.
    double depth() const { return depth_; }
    void setDepth(double depth) { depth_ = depth; }
    /// Degrees about the horizontal (x) and the vertical (y) axis through the anchor, like a door on its hinge.
    Vec2 swing() const { return swing_; }
    void setSwing(Vec2 degrees) { swing_ = degrees; }

    // Spaces
    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 point) const;
    Vec2 toLocal(Vec2 worldPoint) const;
    /// The same two with the local point measured from the anchor, not from the corner.
    Vec2 toWorldFromAnchor(Vec2 point) const { return toWorld(point + anchorInPoints()); }
    Vec2 toLocalFromAnchor(Vec2 worldPoint) const { return toLocal(worldPoint) - anchorInPoints(); }
    /// Where the anchor stands in the world.
    Vec2 worldPosition() const;
    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const;

    // Look
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    /// 0 to 255.
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity);
    /// The tint. Its alpha is the opacity, which `setColor` leaves alone.
    Color color() const { return tint_; }
    void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }
    /// Whether the children fade, or are tinted, with this node. Both are off except in widgets and layouts.
    void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadesColor_ = cascade; }
    bool cascadesOpacity() const { return cascadesOpacity_; }

    // Tree
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);
    /// Over its siblings of the same z.
    void bringToFront();
    /// Above 0, the node is drawn over the whole scene and is touched before it.
    double globalZ() const { return globalZ_; }
    void setGlobalZ(double z) { globalZ_ = z; }

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// A child that is null or has a parent is refused with an error. Without a z the child keeps its own.
    void addChild(const Ref<Node>& child);
    void addChild(const Ref<Node>& child, int z);
    /// The same, handing the child back: `auto* lid = pot->add(Sprite::create("lid.png"), 2);`
    template <class T>
    T* add(const Ref<T>& child, int z = 0)
    {
        addChild(child, z);
        return child.get();
    }
    /// Stops the actions and timers of the node and its descendants; their components and listeners stay. The node
    /// lives at least until the frame ends, so it can be added elsewhere.
    void removeFromParent();
    void removeAllChildren();
    /// The first direct child of that name or tag, or null.
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    /// The first node of that name and type in this subtree, this one included, or null.
    template <class T = Node>
    T* find(std::string_view name)
    {
        return dynamic_cast<T*>(findNamed(name));
    }

    // Life in the running scene
    bool isRunning() const { return running_; }
    /// For hooks on a node without a class of its own; they fire right after `onEnter` and `onExit`.
    Callback<> onEntered;
    Callback<> onExited;

    // Actions. They apply in the order started, from the next action step on, and wait while the node is outside the
    // running scene.
    ActionId run(Action action);
    void stopAction(ActionId id);
    void stopAllActions();
    bool hasActions() const;
    /// False once that action has ended or been stopped.
    bool hasAction(ActionId id) const;
    /// Holds the actions started later too, until the node is resumed or enters the running scene.
    void pauseActions() { paused_ = true; }
    void resumeActions() { paused_ = false; }
    bool areActionsPaused() const { return paused_; }

    // Timers. They tick only while the node is in the running scene; starting a name again replaces its timer.
    void startTimer(std::string_view name, double interval, Timer::Tick tick);
    void stopTimer(std::string_view name);

    // Components
    /// Refuses, with an error, one whose name is taken on this node.
    bool addComponent(const Ref<Component>& component);
    /// The same, handing the component back: `auto* tap = egg->attach(FDComponentTouchClick::create());`
    template <class T>
    T* attach(const Ref<T>& component)
    {
        addComponent(component);
        return component.get();
    }
    Component* component(std::string_view name) const;
    const std::vector<Ref<Component>>& components() const { return components_; }
    void removeComponent(Component* component);

    // Listeners; Listener::remove takes one off again.
    void addListener(const Ref<Listener>& listener);
    const std::vector<Ref<Listener>>& listeners() const { return listeners_; }
    void removeAllListeners();

    /// Draws the node and its descendants into the space, and with the tint, that the state gives for its parent.
    void visit(Renderer& renderer, const DrawState& parentState = {});

protected:
    /// A node enters before its children do and exits after them.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Runs once a frame in the running scene, after the actions.
    virtual void update(double /*seconds*/) {}
    /// Draws the node's own picture; the state's transform starts from the node's own space.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children under the node, the node, then the children over it. Clipping nodes wrap this.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

    /// A node that is no child, yet enters, acts and exits with this one unless it has a parent: a stencil.
    void setCompanion(const Ref<Node>& companion);
    Node* companion() const { return companion_; }

private:
    friend class Director;
    friend class Listener;

    struct NamedTimer {
        std::string name;
        Timer timer;
    };

    Node* findNamed(std::string_view name);
    void insertChild(Ref<Node> child);
    Node* dependentCompanion() const { return companion_ && !companion_->parent_ ? companion_.get() : nullptr; }
    void collectNodes(std::vector<Ref<Node>>& nodes);
    void enterScene();
    void exitScene();
    void cleanUp();

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    Vec2 swing_;
    double rotation_ = 0;
    double depth_ = 0;
    double globalZ_ = 0;
    int z_ = 0;
    int tag_ = noTag;
    Color tint_;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool running_ = false;
    bool paused_ = false;
    std::string name_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Node> companion_;
    std::vector<Ref<Component>> components_;
    std::vector<Ref<Listener>> listeners_;
    std::vector<Ref<RunningAction>> actions_;
    std::list<NamedTimer> timers_;
};

} // namespace lantern
