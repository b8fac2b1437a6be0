// A checked view of one value of a parsed file. Whatever is asked of it, it answers with something usable: the
// fallback where the value is absent, and also where it is wrong, in which case it notes the file's first fault.
#pragma once

#include "engine/core/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Field {
public:
    /// The whole file. It and the fault must outlive every field taken from it.
    Field(const nlohmann::json& document, std::string& fault) : Field(&document, "the file", fault) {}

    bool isPresent() const { return value_ != nullptr; }
    /// The key that it was found under.
    const std::string& name() const { return name_; }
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
    Field(const nlohmann::json* value, std::string name, std::string& fault);

    bool isDictionary() const;
    bool isList() const;

    const nlohmann::json* value_;
    std::string name_;
    std::string* fault_;
};

} // namespace lantern
