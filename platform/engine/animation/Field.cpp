#include "engine/animation/Field.h"

#include <fmt/core.h>

#include <algorithm>

namespace lantern {
namespace {

constexpr double largestNumber = 1e6;

using Kind = Document::Kind;

} // namespace

Field::Field(const Document::Value* value, std::string_view key, int nesting, std::string& fault)
    : value_(value), key_(key), nesting_(nesting), fault_(&fault)
{
}

std::string Field::name() const
{
    std::string name;
    for (int level = 0; level < nesting_; ++level)
        name += "a value in ";
    return name += key_;
}

bool Field::require(bool condition, std::string_view complaint) const
{
    if (!condition && fault_->empty())
        *fault_ = fmt::format("{} {}", name(), complaint);
    return condition;
}

const Field& Field::required() const
{
    require(isPresent(), "is missing");
    return *this;
}

bool Field::isDictionary() const
{
    return value_ && require(value_->kind == Kind::dictionary, "is not a dictionary");
}

bool Field::isList() const
{
    return value_ && require(value_->kind == Kind::list, "is not a list");
}

Field Field::operator[](std::string_view key) const
{
    // As a key given twice holds its last value.
    const Document::Value* found = nullptr;
    if (isDictionary()) {
        const Document::Value* member = value_->first();
        for (std::uint32_t index = 0; index < value_->count; ++index, member = member->next()) {
            if (member->key == key)
                found = member;
        }
    }
    return {found, key, 0, *fault_};
}

Field Field::operator[](std::size_t index) const
{
    const Document::Value* element = nullptr;
    if (isList() && index < value_->count) {
        element = value_->first();
        for (std::size_t before = 0; before < index; ++before)
            element = element->next();
    }
    return {element, key_, nesting_ + 1, *fault_};
}

std::vector<Field> Field::elements() const
{
    std::vector<Field> fields;
    if (!isList())
        return fields;
    fields.reserve(value_->count);
    const Document::Value* element = value_->first();
    for (std::uint32_t index = 0; index < value_->count; ++index, element = element->next())
        fields.push_back({element, key_, nesting_ + 1, *fault_});
    return fields;
}

std::vector<Field> Field::members() const
{
    // In the order of their keys, each key once, with its last value.
    std::vector<const Document::Value*> found;
    if (isDictionary()) {
        const Document::Value* member = value_->first();
        for (std::uint32_t index = 0; index < value_->count; ++index, member = member->next())
            found.push_back(member);
    }
    const auto key = [](const Document::Value* member) { return member->key; };
    std::ranges::stable_sort(found, {}, key);
    std::vector<Field> fields;
    for (std::size_t index = 0; index < found.size(); ++index) {
        if (index + 1 == found.size() || found[index + 1]->key != found[index]->key)
            fields.push_back({found[index], found[index]->key, 0, *fault_});
    }
    return fields;
}

bool Field::flag(bool fallback) const
{
    return value_ && require(value_->kind == Kind::flag, "is not true or false") ? value_->flag : fallback;
}

std::string Field::text(std::string_view fallback) const
{
    return value_ && require(value_->kind == Kind::text, "is not a text") ? std::string(value_->text)
                                                                          : std::string(fallback);
}

double Field::number(double fallback) const
{
    if (!value_ || !require(value_->kind == Kind::number, "is not a number"))
        return fallback;
    const double number = value_->number;
    return require(std::abs(number) <= largestNumber, "is too large") ? number : fallback;
}

double Field::amount(double fallback) const
{
    const double amount = number(fallback);
    return require(amount >= 0, "is negative") ? amount : fallback;
}

Vec2 Field::point(Vec2 fallback) const
{
    if (!isList() || !require(value_->count == 2, "is not a pair"))
        return fallback;
    return {(*this)[0].number(), (*this)[1].number()};
}

Size Field::size() const
{
    const Vec2 pair = point();
    return require(pair.x >= 0 && pair.y >= 0, "is negative") ? Size{pair.x, pair.y} : Size{};
}

} // namespace lantern
