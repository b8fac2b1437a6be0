/*
 * Answers typed questions about a parsed value, with a check of its kind, a fallback and one
 * shared string for the first fault. Fields taken from a field carry the same string, so a reader
 * can walk a whole file without testing each step and look at the string once at the end. An
 * absent value passes quietly through, giving further absent fields, empty lists or fallbacks,
 * unless required() is asked of it.
 */
#include "engine/animation/Field.h"

#include "engine/animation/JsonField.h"
#include "engine/animation/PropertyField.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lantern {
namespace {

constexpr double largestNumber = 1e6;

} // namespace

template <class Node>
BasicField<Node>::BasicField(std::optional<Node> node, std::string_view key, int nesting, std::string& fault)
    : node_(node), key_(key), nesting_(nesting), fault_(&fault)
{
}

// An element of the list under colors is named "a value in colors"; an element of that element
// gets the words twice.
template <class Node>
std::string BasicField<Node>::name() const
{
    std::string name;
    for (int level = 0; level < nesting_; ++level)
        name += "a value in ";
    return name += key_;
}

// The first fault wins, as a later one finds the string filled. The name is put together only when
// a fault is noted, so checks that hold cost no allocation.
template <class Node>
bool BasicField<Node>::require(bool condition, std::string_view complaint) const
{
    if (!condition && fault_->empty())
        *fault_ = fmt::format("{} {}", name(), complaint);
    return condition;
}

template <class Node>
const BasicField<Node>& BasicField<Node>::required() const
{
    require(isPresent(), "is missing");
    return *this;
}

// Also false for an absent value, but without a fault, because node_ is tested before require is
// called.
template <class Node>
bool BasicField<Node>::is(FieldKind kind, std::string_view complaint) const
{
    return node_ && require(node_->kind() == kind, complaint);
}

template <class Node>
BasicField<Node> BasicField<Node>::operator[](std::string_view key) const
{
    std::optional<Node> found;
    if (is(FieldKind::dictionary, "is not a dictionary")) {
        // The walk goes on after a match, so that a later member with the same key overwrites it.
        node_->forEachMember([&](std::string_view name, Node member) {
            if (name == key)
                found = member;
        });
    }
    return {found, key, 0, *fault_};
}

template <class Node>
BasicField<Node> BasicField<Node>::operator[](std::size_t index) const
{
    const std::optional<Node> found = is(FieldKind::list, "is not a list") ? node_->at(index) : std::nullopt;
    return {found, key_, nesting_ + 1, *fault_};
}

template <class Node>
std::vector<BasicField<Node>> BasicField<Node>::elements() const
{
    std::vector<BasicField> fields;
    if (!is(FieldKind::list, "is not a list"))
        return fields;
    fields.reserve(node_->count());
    node_->forEachElement([&](Node element) { fields.push_back({element, key_, nesting_ + 1, *fault_}); });
    return fields;
}

template <class Node>
std::vector<BasicField<Node>> BasicField<Node>::members() const
{
    std::vector<std::pair<std::string_view, Node>> found;
    if (is(FieldKind::dictionary, "is not a dictionary"))
        node_->forEachMember([&](std::string_view key, Node member) { found.emplace_back(key, member); });
    // Being stable, the sort keeps equal keys in the file's order, so the last of each run is the
    // one to keep: a=1, b=2, a=3 gives a=3, b=2.
    std::ranges::stable_sort(found, {}, &std::pair<std::string_view, Node>::first);
    std::vector<BasicField> fields;
    for (std::size_t index = 0; index < found.size(); ++index) {
        if (index + 1 == found.size() || found[index + 1].first != found[index].first)
            fields.push_back({found[index].second, found[index].first, 0, *fault_});
    }
    return fields;
}

template <class Node>
bool BasicField<Node>::flag(bool fallback) const
{
    return is(FieldKind::flag, "is not true or false") ? node_->flag() : fallback;
}

template <class Node>
std::string BasicField<Node>::text(std::string_view fallback) const
{
    return is(FieldKind::text, "is not a text") ? std::string(node_->text()) : std::string(fallback);
}

template <class Node>
double BasicField<Node>::number(double fallback) const
{
    if (!is(FieldKind::number, "is not a number"))
        return fallback;
    const double number = node_->number();
    // A NaN fails this comparison too, and so gives the fallback.
    return require(std::abs(number) <= largestNumber, "is too large") ? number : fallback;
}

template <class Node>
double BasicField<Node>::amount(double fallback) const
{
    const double amount = number(fallback);
    // The fallback passes through this check as well, so a negative one would be noted as a fault
    // of the file.
    return require(amount >= 0, "is negative") ? amount : fallback;
}

template <class Node>
Vec2 BasicField<Node>::point(Vec2 fallback) const
{
    if (!is(FieldKind::list, "is not a list") || !require(node_->count() == 2, "is not a pair"))
        return fallback;
    // Once there are two entries the fallback plays no part: a 5 followed by a text notes a fault
    // and gives 5 and 0.
    return {(*this)[0].number(), (*this)[1].number()};
}

template <class Node>
Size BasicField<Node>::size() const
{
    const Vec2 pair = point();
    return require(pair.x >= 0 && pair.y >= 0, "is negative") ? Size{pair.x, pair.y} : Size{};
}

// The member templates are defined in this file alone, so a new node type needs its line here, or
// its users will not link.
template class BasicField<JsonNode>;
template class BasicField<PropertyNode>;

} // namespace lantern
