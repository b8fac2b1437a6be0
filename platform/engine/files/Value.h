// A value of a property list or of the value store: nothing, a flag, a number, a text, a list or a map.
// It converts on request, and what cannot be converted reads as false, zero or empty.
#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lantern {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    Value();
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);

    bool isNull() const;
    bool isBool() const;
    bool isList() const;
    bool isMap() const;
    /// True for a text, whatever it spells.
    bool isText() const;
    /// True for a number and for a text that spells one.
    bool isNumber() const;

    bool asBool() const;
    /// Drops the fraction.
    int asInt() const;
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const ValueList>,
                 std::shared_ptr<const ValueMap>>
        content_;
};

/// The null value if the map lacks the key.
const Value& valueAt(const ValueMap& map, std::string_view key);

/// A finite number, with nothing but blanks around it. One too small for a double reads as the nearest, or zero.
std::optional<double> parseNumber(std::string_view text);
/// Two numbers and a comma inside braces.
std::optional<Vec2> parsePoint(std::string_view text);

} // namespace lantern
