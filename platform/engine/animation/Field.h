// A checked view of one value of a parsed file. Whatever is asked of it, it answers with something usable: the
// fallback where the value is absent, and also where it is wrong, in which case it notes the file's first fault.
#pragma once

#include "engine/animation/Document.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Field {
public:
    /// The whole file, absent where it could not be read. It and the fault must outlive every field taken from it.
    Field(const std::optional<Document>& document, std::string& fault)
        : Field(document ? &document->root() : nullptr, "the file", 0, fault)
    {
    }

    bool isPresent() const { return value_ != nullptr; }
    /// The key that it was found under.
    std::string name() const;
    /// Notes a fault unless the condition holds, and answers the condition.
    bool require(bool condition, std::string_view complaint) const;
    const Field& required() const;

    Field operator[](std::string_view key) const;
    Field operator[](std::size_t index) const;
    std::vector<Field> elements() const;
    std::vector<Field> members() const;

    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = {}) const;
    double number(double fallback = 0) const;
    /// A number that is not negative.
    double amount(double fallback = 0) const;
    Vec2 point(Vec2 fallback = {}) const;
    Size size() const;

private:
    /// Names are views of the document or of the caller's keys, so that reading a field allocates nothing.
    Field(const Document::Value* value, std::string_view key, int nesting, std::string& fault);

    bool isDictionary() const;
    bool isList() const;

    const Document::Value* value_;
    /// The field is the key's value, or a value in it, or a value in one of those, and so on as deep as the nesting.
    std::string_view key_;
    int nesting_;
    std::string* fault_;
};

} // namespace lantern
