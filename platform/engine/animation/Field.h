// A checked view of one value of a parsed file. Whatever is asked of it, it answers with something usable: the
// fallback where the value is absent, and also where it is wrong, in which case it notes the file's first fault.
//
// It stands over a node of the reader that parsed the file, so that layouts and skeletons (JSON) and particle files
// (property lists) are checked alike: JsonField.h and PropertyField.h hold the two. A node says what kind of value it
// is and hands out what it holds:
//
//     FieldKind kind() const;
//     bool flag() const;                              // for a flag
//     double number() const;                          // for a number
//     std::string_view or std::string text() const;   // for a text
//     std::size_t count() const;                      // for a list
//     std::optional<Node> at(std::size_t) const;      // for a list, the value at the index if it has one
//     void forEachElement(visit(Node)) const;         // for a list, in order
//     void forEachMember(visit(std::string_view key, Node)) const;  // for a dictionary, in the file's order
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

enum class FieldKind : std::uint8_t { null, flag, number, text, list, dictionary };

template <class Node>
class BasicField {
public:
    /// The whole file, absent where it could not be read. It and the fault must outlive every field taken from it.
    BasicField(std::optional<Node> root, std::string& fault) : BasicField(root, "the file", 0, fault) {}

    bool isPresent() const { return node_.has_value(); }
    /// The key that it was found under.
    std::string name() const;
    /// Notes a fault unless the condition holds, and answers the condition.
    bool require(bool condition, std::string_view complaint) const;
    const BasicField& required() const;

    /// A key given twice holds its last value.
    BasicField operator[](std::string_view key) const;
    BasicField operator[](std::size_t index) const;
    std::vector<BasicField> elements() const;
    /// In the order of their keys, each key once, with its last value.
    std::vector<BasicField> members() const;

    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = {}) const;
    /// A number of at most a million either way.
    double number(double fallback = 0) const;
    /// A number that is not negative.
    double amount(double fallback = 0) const;
    Vec2 point(Vec2 fallback = {}) const;
    Size size() const;

private:
    /// Names are views of the file or of the caller's keys, so that reading a field allocates nothing.
    BasicField(std::optional<Node> node, std::string_view key, int nesting, std::string& fault);

    bool is(FieldKind kind, std::string_view complaint) const;

    std::optional<Node> node_;
    /// The field is the key's value, or a value in it, or a value in one of those, and so on as deep as the nesting.
    std::string_view key_;
    int nesting_;
    std::string* fault_;
};

} // namespace lantern
