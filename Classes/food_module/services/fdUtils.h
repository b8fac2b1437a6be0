// Small jobs that components, props and scenes share. They keep no state.
#pragma once

#include "engine/scene/Node.h"
#include "food_module/services/ActionDirection.h"

namespace lantern {

class Button;
class ParticleSystem;
class Sprite;
struct Touch;

namespace fdUtils {

// Geometry

/// Whether the touch lies in the box of the node or of any descendant, hidden ones too. False without a parent.
bool isRecursionTouchInNode(const Node* node, const Touch& touch);
/// Strictly: a shared edge is not inside.
bool isRectContainRect(const Rect& outer, const Rect& inner);
/// The content, grown about its centre by the extra size.
Rect getNodeWorldBoundingBox(const Node* node, Size extra = {});
bool isNodeInWorldRect(const Node* node, const Rect& rect);
Rect getNodesBoundingBox(const std::vector<Ref<Node>>& nodes);
/// Leaves the rectangle as it is.
void getNodeRecursionBoundingBox(const Node* node, Rect& rect);
void logRect(const Rect& rect);
/// The picture stays put if the node is neither scaled nor turned.
void changeAnchorPoint(Node* node, Vec2 anchor);
/// The picture stays put if the new parent is anchored at its origin. The node's actions stop; a z of -1 keeps its own.
void changeNodeParent(Node* node, Node* newParent, int z = -1);

// Buttons and dialogs

/// Hooks up the button of that name anywhere under the root. Null, with an error, when there is none.
Button* addClickEventToButton(Node* root, std::string_view name, Callback<void(Button*)> onClick);
/// Keeps the item strips from reading a touch on the button as their own.
void keepTouchesFromStrips(Button* button);
/// A black veil that takes every touch below it, those of the item strips too.
Ref<Node> createMaskLayer(int opacity);
/// How every dialog comes and goes.
void springUp(Node* node);
void shrinkAway(Node* node, Callback<> done);
/// Springs the dialog up in the middle of the parent, over a mask layer.
void popDialog(const Ref<Node>& dialog, Node* parent);
/// Whether `popDialog` has put the node up, and it is still there (it may be shrinking away).
bool isPoppedDialog(const Node& node);
/// Shrinks a dialog of `popDialog`, runs `done`, and removes it with its mask, wherever that now lies. The parent it
/// was shown in is not needed for that.
void dismissDialog(Node* dialog, Node* parent, Callback<> done = {});

// Changes over time

/// From nothing, with the children.
void fadeIn(Node* node, Callback<> done, double duration);
/// Cross-fades to a picture of the same size. Hands back the child that shows the new picture while that lasts.
Sprite* gradientChangeTexture(Sprite* sprite, std::string_view file, Callback<> done, double duration);
/// One cross-fade after each interval; `done` runs as the last one starts.
void gradientChangeTextures(Sprite* sprite, std::string_view format, int from, int to, Callback<> done, double interval,
                            double duration);
/// Switches the component off now and detaches it with the node's next action step.
void removeComponent(Node* node, Component* component, Callback<> done = {});

// Pixels

/// Of the node as it is drawn, children included, at a point of its own space.
int getAlpha(Node* node, Vec2 point);
/// The first row or column, seen from that side, that holds a visible pixel, counted from the top left; or -1.
double getImageBoundary(std::string_view file, ActionDirection side);
/// The node's black silhouette, drawn with its anchor at (0, height / 2). The node needs a parent; its actions stop.
Ref<Sprite> getNodeMask(Node* node, double width, double height);
/// A developer's probe: logs whether "test.png" is opaque at the point.
void test(Vec2 point);

// Liquids and particles. A drop or a flow starts at a point measured from the node's anchor; the caller adds it to a
// parent whose space is the world's.

/// Falls twice, then removes itself.
Ref<Sprite> createDrop(std::string_view file, const Node* node, Vec2 point);
/// Loops its numbered frames, hanging from its top-left corner.
Ref<Sprite> createFlow(std::string_view format, int from, int to, const Node* node, Vec2 point);
Ref<ParticleSystem> createParticleWithTexture(std::string_view particleFile, std::string_view pictureFile);
ParticleSystem* showParticle(Node* parent, Vec2 position, std::string_view particleFile);
void removeParticle(Node* parent, std::string_view particleFile);

} // namespace fdUtils
} // namespace lantern
