#include "engine/animation/Field.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lantern {
namespace {

constexpr double largestNumber = 1e6;

} // namespace

Field::Field(const nlohmann::json* value, std::string name, std::string& fault)
    : value_(value), name_(std::move(name)), fault_(&fault)
{
}

bool Field::require(bool condition, std::string_view complaint) const
{
    if (!condition && fault_->empty())
        *fault_ = fmt::format("{} {}", name_, complaint);
    return condition;
}

const Field& Field::required() const
{
    require(isPresent(), "is missing");
    return *this;
}

bool Field::isDictionary() const
{
    return value_ && require(value_->is_object(), "is not a dictionary");
}

bool Field::isList() const
{
    return value_ && require(value_->is_array(), "is not a list");
}

Field Field::operator[](std::string_view key) const
{
    return {isDictionary() && value_->contains(key) ? &value_->at(key) : nullptr, std::string(key), *fault_};
}

Field Field::operator[](std::size_t index) const
{
    return {isList() && index < value_->size() ? &value_->at(index) : nullptr, "a value in " + name_, *fault_};
}

std::vector<Field> Field::elements() const
{
    std::vector<Field> fields;
    for (std::size_t index = 0; isList() && index < value_->size(); ++index)
        fields.push_back((*this)[index]);
    return fields;
}

std::vector<Field> Field::members() const
{
    std::vector<Field> fields;
    if (isDictionary()) {
        for (const auto& member : value_->items())
            fields.push_back((*this)[member.key()]);
    }
    return fields;
}

bool Field::flag(bool fallback) const
{
    return value_ && require(value_->is_boolean(), "is not true or false") ? value_->get<bool>() : fallback;
}

std::string Field::text(std::string_view fallback) const
{
    return value_ && require(value_->is_string(), "is not a text") ? value_->get<std::string>() : std::string(fallback);
}

double Field::number(double fallback) const
{
    if (!value_ || !require(value_->is_number(), "is not a number"))
        return fallback;
    const auto number = value_->get<double>();
    return require(std::abs(number) <= largestNumber, "is too large") ? number : fallback;
}

double Field::amount(double fallback) const
{
    const double amount = number(fallback);
    return require(amount >= 0, "is negative") ? amount : fallback;
}

Vec2 Field::point(Vec2 fallback) const
{
    if (!isList() || !require(value_->size() == 2, "is not a pair"))
        return fallback;
    return {(*this)[0].number(), (*this)[1].number()};
}

Size Field::size() const
{
    const Vec2 pair = point();
    return require(pair.x >= 0 && pair.y >= 0, "is negative") ? Size{pair.x, pair.y} : Size{};
}

} // namespace lantern
