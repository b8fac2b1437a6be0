/*
 * Searches the running scene for nodes that pass a query's tests and that a finger could reach,
 * and describes nodes as text. A query is a value: each narrowing method returns a changed copy,
 * so a shared query can be refined freely. Nothing is looked up until a search is made, and each
 * search walks the scene anew. The pointers it returns are not owned, so they should not be kept
 * while the scene goes on. The grip and the box on screen both rest on the same choice of a node's
 * largest part.
 */
#include "playtest/Query.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>

namespace lantern {
namespace {

// The pattern must cover the whole text. Empty text matches nothing, not even "*". Without flags,
// * also runs across slashes.
bool matches(const std::string& pattern, const std::string& text)
{
    return !text.empty() && fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

std::string pictureOf(const Node& node)
{
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->pictureFile();
    const auto* image = dynamic_cast<const ImageView*>(&node);
    return image ? image->pictureFile() : "";
}

/// A prop reports the size of its main picture, but not where that lies; the stored size is the one that is placed.
Size ownSize(const Node& node)
{
    // The qualified call bypasses an override of contentSize.
    return node.Node::contentSize();
}

double area(const Node& node)
{
    return ownSize(node).width * ownSize(node).height;
}

// A node with an area of its own is its own body, even if a child is larger. Otherwise the largest
// visible part below it is taken: of 40 x 40 and 100 x 20, the second, with 2000 against 1600. If
// no part has an area, the node itself is returned.
const Node& bodyOf(const Node& node)
{
    const Node* largest = &node;
    if (area(node) > 0)
        return node;
    for (const auto& child : node.children()) {
        if (const Node& body = bodyOf(*child); child->isVisible() && area(body) > area(*largest))
            largest = &body;
    }
    return *largest;
}

// A transparent parent hides the node only if it passes its opacity on; the climb stops at the
// first parent that does not.
bool isFadedOut(const Node& node)
{
    const Node* parent = node.parent();
    return node.opacity() == 0 || (parent && parent->cascadesOpacity() && isFadedOut(*parent));
}

// For a widget that takes touches, being enabled settles it. Any other node needs an enabled touch
// listener and, if it has components, at least one that is switched on. Null is allowed, since a
// root has no parent to ask about.
bool answersTouches(const Node* node)
{
    if (const auto* widget = dynamic_cast<const Widget*>(node); widget && widget->isTouchEnabled())
        return widget->isEnabled();
    if (!node)
        return false;
    const bool listens = std::ranges::any_of(node->listeners(), [](const Ref<Listener>& listener) {
        return listener->enabled && dynamic_cast<const TouchListener*>(listener.get());
    });
    return listens && (node->components().empty() || Query::carries<Component>(node));
}

// A hidden node takes everything below it out of the search. Later children come first, and
// children before their parent, which puts the topmost node at the front.
void collectFromTheTop(Node& node, const Query& query, std::vector<Node*>& found)
{
    if (!node.isVisible())
        return;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child)
        collectFromTheTop(**child, query, found);
    if (query.accepts(node))
        found.push_back(&node);
}

void describeInto(std::string& lines, const Node& node, std::size_t depth)
{
    if (!node.isVisible())
        return;
    lines += std::string(2 * depth, ' ') + describe(node) + "\n";
    for (const auto& child : node.children())
        describeInto(lines, *child, depth + 1);
}

} // namespace

std::string className(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = full ? full.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

// Leaves the description as it is; narrowed adds words for messages as well.
Query Query::where(Test test) const
{
    Query narrower = *this;
    narrower.tests_.push_back(std::move(test));
    return narrower;
}

Query Query::narrowed(const std::string& words, Test test) const
{
    Query narrower = where(std::move(test));
    narrower.description_ += " " + words;
    return narrower;
}

Query Query::tagged(int tag) const
{
    return narrowed(fmt::format("tagged {}", tag), [tag](Node& node) { return node.tag() == tag; });
}

// The ancestor has to pass its tests but need not be visible or on the screen itself. The climb
// starts at the parent, so a node is not inside itself.
Query Query::inside(const Query& ancestor) const
{
    return narrowed("inside " + ancestor.description_, [ancestor](Node& node) {
        Node* above = node.parent();
        while (above && !ancestor.fits(*above))
            above = above->parent();
        return above != nullptr;
    });
}

Query Query::touchable() const
{
    return narrowed("touchable", [](Node& node) { return answersTouches(&node) || answersTouches(node.parent()); });
}

// Measures from the node's position, not its grip. A node at exactly the distance is near, and
// awayFrom leaves it out.
Query Query::near(Vec2 point, double distance) const
{
    return narrowed(fmt::format("near ({}, {})", point.x, point.y),
                    [=](Node& node) { return node.worldPosition().distance(point) <= distance; });
}

Query Query::awayFrom(Vec2 point, double distance) const
{
    return narrowed(fmt::format("away from ({}, {})", point.x, point.y),
                    [=](Node& node) { return node.worldPosition().distance(point) > distance; });
}

// Takes effect in all, after the tests; accepts and fits take no notice of it.
Query Query::closestTo(Vec2 point) const
{
    Query narrower = *this;
    narrower.closestTo_ = point;
    return narrower;
}

Query Query::grippedAt(Vec2 fractions) const
{
    Query moved = *this;
    moved.grip_ = fractions;
    return moved;
}

std::vector<Node*> Query::all() const
{
    std::vector<Node*> found;
    if (Scene* scene = director().runningScene())
        collectFromTheTop(*scene, *this, found);
    // Compares grips, the points a finger would go to, and reduces the result to a single node.
    if (closestTo_ && !found.empty())
        return {std::ranges::min(found, {}, [this](Node* node) { return grip(*node).distance(*closestTo_); })};
    return found;
}

Node* Query::first() const
{
    const std::vector<Node*> found = all();
    return found.empty() ? nullptr : found.front();
}

bool Query::fits(Node& node) const
{
    return std::ranges::all_of(tests_, [&node](const Test& test) { return test(node); });
}

// A node scaled to nothing has no invertible transform. Moving the grip can change the answer,
// since it is the grip that must be on the screen.
bool Query::accepts(Node& node) const
{
    return fits(node) && node.isRunning() && node.isShown() && !isFadedOut(node) &&
           node.toWorldTransform().isInvertible() && director().visibleRect().contains(grip(node));
}

// The point is taken in the body's own space and then transformed, so it follows rotation and
// scale. In a body of 80 x 40 the default grip is (40, 20).
Vec2 Query::grip(const Node& node) const
{
    const Node& body = bodyOf(node);
    return body.toWorld(ownSize(body).at(grip_));
}

bool Query::carries(const Node* node, const Callback<bool(const Component&)>& isOfKind)
{
    return node && std::ranges::any_of(node->components(), [&isOfKind](const Ref<Component>& component) {
               return isOfKind(*component) && component->isEnabled();
           });
}

Query picture(std::string pattern)
{
    // The slash put before both makes the pattern start at a folder or file name: "egg0.png" finds
    // "food/egg0.png" but not "bigegg0.png". This copy must be made before the pattern is moved
    // from.
    const std::string inAnyFolder = "*/" + pattern;
    return {std::move(pattern), [inAnyFolder](Node& node) {
                const std::string file = pictureOf(node);
                return !file.empty() && matches(inAnyFolder, "/" + file);
            }};
}

Query named(std::string pattern)
{
    // Built before the return, because the pattern is moved into the description there.
    const Query::Test test = [pattern](Node& node) { return matches(pattern, node.name()); };
    return {std::move(pattern), test};
}

Query text(std::string pattern)
{
    const Query::Test test = [pattern](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label && matches(pattern, label->text());
    };
    return {std::move(pattern), test};
}

Query nextButton()
{
    return picture("public_btn_next.png");
}

Rect boxOnScreen(const Node& node)
{
    const Node& body = bodyOf(node);
    return body.toWorldTransform().apply(Rect{{}, ownSize(body)});
}

std::string describe(const Node& node)
{
    std::string line = className(typeid(node));
    if (!node.name().empty())
        line += fmt::format(" \"{}\"", node.name());
    if (const std::string file = pictureOf(node); !file.empty())
        line += " " + file;
    line += fmt::format(" at ({:.0f}, {:.0f})", node.worldPosition().x, node.worldPosition().y);
    if (node.tag() != Node::noTag)
        line += fmt::format(" tag {}", node.tag());
    if (node.scaleX() != 1)
        line += fmt::format(" scale {:.2f}", node.scaleX());
    if (node.opacity() != colors::white.a)
        line += fmt::format(" opacity {}", node.opacity());
    for (const auto& held : node.components()) {
        const Component& component = *held;
        line += fmt::format(" [{}{}]", className(typeid(component)), component.isEnabled() ? "" : ", off");
    }
    return line;
}

std::string describeTree(const Node& root)
{
    std::string lines;
    // A hidden root gives an empty text.
    describeInto(lines, root, 0);
    return lines;
}

} // namespace lantern
