/*
 * Holds one loosely typed value, converts it on request, and reads numbers and points from text.
 * `asBool`, `asInt` and `isNumber` all lean on `asDouble` or `parseNumber`, so a text that spells
 * a number behaves like one. A conversion without an answer gives a default, whereas `parseNumber`
 * and `parsePoint` give nothing, which lets a caller tell a bad text from a zero.
 */
#include "engine/files/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lantern {
namespace {

// In a text of blanks alone the first search finds nothing, and the minimum then removes all of
// it. The second search yields npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Whether a number that lies beyond a double's range does so by being too near zero: its first significant digit is
/// behind the decimal point once the exponent has moved it. The text spells a number.
bool isTooNearZero(std::string_view text)
{
    const std::size_t exponentAt = text.find_first_of("eE");
    const std::string_view digits = text.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view spelling = text.substr(exponentAt + 1);
        // `std::from_chars` does not accept a leading plus sign.
        if (spelling.starts_with('+'))
            spelling.remove_prefix(1);
        // An exponent too long to read is far beyond either end, towards the one that its sign points to.
        if (std::from_chars(spelling.data(), spelling.data() + spelling.size(), exponent).ec != std::errc())
            return spelling.starts_with('-');
    }
    const std::size_t significant = digits.find_first_not_of("-0.");
    if (significant == std::string_view::npos)
        return true;
    const auto point = static_cast<long long>(std::min(digits.find('.'), digits.size()));
    const auto first = static_cast<long long>(significant);
    // The power of ten of the first significant digit, before the exponent.
    const long long order = first < point ? point - first - 1 : point - first;
    // In `0.001e-400` the point is at 1 and the first significant digit at 4, so the order is -3,
    // and -400 < 3 means too near zero. With `e400` the same digits are too large instead.
    return exponent < -order;
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : content_(flag) {}
Value::Value(int number) : content_(static_cast<double>(number)) {}
Value::Value(double number) : content_(number) {}
// Without this overload a literal would become a flag, since a pointer converts to bool in
// preference to a string.
Value::Value(const char* text) : content_(std::string(text)) {}
Value::Value(std::string text) : content_(std::move(text)) {}
// Copies of a value share one immutable list, so copying costs the same at any length.
Value::Value(ValueList list) : content_(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : content_(std::make_shared<const ValueMap>(std::move(map))) {}

bool Value::isNull() const
{
    return std::holds_alternative<std::monostate>(content_);
}

bool Value::isBool() const
{
    return std::holds_alternative<bool>(content_);
}

bool Value::isList() const
{
    return std::holds_alternative<std::shared_ptr<const ValueList>>(content_);
}

bool Value::isMap() const
{
    return std::holds_alternative<std::shared_ptr<const ValueMap>>(content_);
}

bool Value::isText() const
{
    return std::holds_alternative<std::string>(content_);
}

bool Value::isNumber() const
{
    // A flag reads as "true" or "false" here and so is no number, although `asDouble` makes it 1
    // or 0.
    return std::holds_alternative<double>(content_) || parseNumber(asString());
}

bool Value::asBool() const
{
    return asDouble() != 0 || asString() == "true";
}

int Value::asInt() const
{
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined beyond the range of an int: 3e9 reads as
    // 2147483647.
    return static_cast<int>(std::clamp<double>(asDouble(), Limits::min(), Limits::max()));
}

double Value::asDouble() const
{
    if (const auto* number = std::get_if<double>(&content_))
        return *number;
    if (const auto* flag = std::get_if<bool>(&content_))
        return *flag ? 1 : 0;
    return parseNumber(asString()).value_or(0);
}

std::string Value::asString() const
{
    if (const auto* text = std::get_if<std::string>(&content_))
        return *text;
    if (const auto* number = std::get_if<double>(&content_))
        return fmt::format("{}", *number);
    if (const auto* flag = std::get_if<bool>(&content_))
        return *flag ? "true" : "false";
    return {};
}

const ValueList& Value::asList() const
{
    static const ValueList empty;
    const auto* list = std::get_if<std::shared_ptr<const ValueList>>(&content_);
    return list ? **list : empty;
}

const ValueMap& Value::asMap() const
{
    static const ValueMap empty;
    const auto* map = std::get_if<std::shared_ptr<const ValueMap>>(&content_);
    return map ? **map : empty;
}

// The result refers into the map, so it must not outlive the entry.
const Value& valueAt(const ValueMap& map, std::string_view key)
{
    static const Value null;
    const auto entry = map.find(key);
    return entry == map.end() ? null : entry->second;
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimmed(text);
    const char* end = text.data() + text.size();
    double number = 0;
    const auto result = std::from_chars(text.data(), end, number);
    // `12px` stops at the p and is refused here. An empty text is at its end at once and passes,
    // to be refused below by its error code.
    if (result.ptr != end)
        return std::nullopt;
    if (result.ec == std::errc::result_out_of_range && isTooNearZero(text))
        return text.starts_with('-') ? -0.0 : 0.0;
    // `std::from_chars` also reads `inf` and `nan`, which only the finite check turns away.
    if (result.ec != std::errc() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<Vec2> parsePoint(std::string_view text)
{
    text = trimmed(text);
    const auto comma = text.find(',');
    if (!text.starts_with('{') || !text.ends_with('}') || comma == std::string_view::npos)
        return std::nullopt;
    text.remove_suffix(1);
    // In `{3, 4.5}` the comma is at 2, so x is read from `3` and y from ` 4.5`, whose blank
    // `parseNumber` trims. `{1,2,3}` fails because y would be `2,3`.
    const auto x = parseNumber(text.substr(1, comma - 1));
    const auto y = parseNumber(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return Vec2(*x, *y);
}

} // namespace lantern
