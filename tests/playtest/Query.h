// Describes something to look for on the screen: `picture("egg0.png").with<FDComponentTouchClick>()`.
//
// Only what a child could see is found: a node that is shown, is not faded out or shrunk to nothing, and has its grip,
// the point where a finger takes it, on the screen. Patterns may hold * and ?.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <optional>
#include <typeinfo>

namespace lantern {

/// Without namespaces.
std::string className(const std::type_info& type);

class Query {
public:
    using Test = Callback<bool(Node&)>;

    Query(std::string description, Test test) : description_(std::move(description)), tests_{std::move(test)} {}

    // Each of these gives a narrower query.
    Query where(Test test) const;
    Query tagged(int tag) const;
    /// Somewhere under a node that the other query describes.
    Query inside(const Query& ancestor) const;
    /// It or its parent (a prop and its picture) carries such a component, switched on.
    template <class Kind>
    Query with() const
    {
        return narrowed("with " + className(typeid(Kind)),
                        [](Node& node) { return carries<Kind>(&node) || carries<Kind>(node.parent()); });
    }
    /// It or its parent would answer a touch.
    Query touchable() const;
    Query near(Vec2 point, double distance = 60) const;
    Query awayFrom(Vec2 point, double distance = 60) const;
    /// Of all that fit, only the one closest to the point.
    Query closestTo(Vec2 point) const;
    /// Moves the grip from the middle of the picture to these fractions of its size.
    Query grippedAt(Vec2 fractions) const;

    /// The topmost first.
    std::vector<Node*> all() const;
    Node* first() const;
    bool accepts(Node& node) const;
    Vec2 grip(const Node& node) const;
    const std::string& description() const { return description_; }

    template <class Kind>
    static bool carries(const Node* node)
    {
        return carries(node, [](const Component& component) { return dynamic_cast<const Kind*>(&component); });
    }

private:
    static bool carries(const Node* node, const Callback<bool(const Component&)>& isOfKind);
    Query narrowed(const std::string& words, Test test) const;
    bool fits(Node& node) const;

    std::string description_;
    std::vector<Test> tests_;
    std::optional<Vec2> closestTo_;
    Vec2 grip_{0.5, 0.5};
};

/// A sprite, image or button, by its file with as many of its folders as you like: "egg?.png", "17-20/egg0.png".
Query picture(std::string pattern);
Query named(std::string pattern);
/// A label.
Query text(std::string pattern);
Query nextButton();

template <class Kind>
Query ofType()
{
    return {className(typeid(Kind)), [](Node& node) { return dynamic_cast<Kind*>(&node) != nullptr; }};
}

/// Whatever carries such a component, switched on.
template <class Kind>
Query carrying()
{
    return {className(typeid(Kind)), [](Node& node) { return Query::carries<Kind>(&node); }};
}

/// The upright box around the node's picture, in the world. A node without a size has that of its largest part.
Rect boxOnScreen(const Node& node);
/// Class, name, picture and place, on one line.
std::string describe(const Node& node);
/// A line for each node that is shown, indented as they are nested.
std::string describeTree(const Node& root);

} // namespace lantern
