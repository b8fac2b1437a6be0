#include "engine/animation/ParticleRecipe.h"

#include "engine/animation/Field.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace lantern {
namespace {

using Range = ParticleRecipe::Range;
using Burst = ParticleRecipe::Burst;

/// So that particle files are checked in the same way as layouts and skeletons.
nlohmann::json toJson(const Value& value)
{
    if (value.isMap()) {
        auto dictionary = nlohmann::json::object();
        for (const auto& [key, member] : value.asMap())
            dictionary[key] = toJson(member);
        return dictionary;
    }
    if (value.isList()) {
        auto list = nlohmann::json::array();
        for (const Value& element : value.asList())
            list.push_back(toJson(element));
        return list;
    }
    if (value.isBool())
        return value.asBool();
    if (value.isNumber())
        return value.asDouble();
    return value.asString();
}

Range readRange(const Field& field, Range fallback = {})
{
    const Vec2 ends = field.point({fallback.lowest, fallback.highest});
    return {ends.x, ends.y};
}

Color readColor(const Field& field)
{
    std::string text = field.text();
    if (text.size() == std::string_view("#rrggbb").size())
        text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    field.require(text.size() == std::string_view("#rrggbbaa").size() && text.front() == '#' &&
                      std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
                  "is not a colour");
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Burst readBurst(const Field& field)
{
    const Field color = field["color"];
    return {field["time"].amount(), static_cast<int>(field["count"].required().amount()), field["position"].point(),
            color.isPresent() ? std::optional(readColor(color)) : std::nullopt};
}

/// The list is left as it is when the file has nothing to put in it.
template <class T, class Read>
void readList(const Field& field, Read read, std::vector<T>& list)
{
    std::vector<T> values;
    for (const Field& element : field.elements())
        values.push_back(read(element));
    if (!values.empty())
        list = std::move(values);
}

void readEmission(const Field& root, ParticleRecipe& recipe)
{
    recipe.duration = root["duration"].number();
    recipe.rate = root["rate"].amount();
    readList(root["bursts"], readBurst, recipe.bursts);
    std::ranges::stable_sort(recipe.bursts, {}, &Burst::time);
    recipe.area = root["area"].size();
    recipe.life = readRange(root["life"], recipe.life);
}

void readMotion(const Field& root, ParticleRecipe& recipe)
{
    recipe.loose = root["loose"].flag();
    recipe.direction = root["direction"].number();
    recipe.spread = root["spread"].amount();
    recipe.speed = readRange(root["speed"]);
    recipe.gravity = root["gravity"].point();
    recipe.drag = root["drag"].amount();
    recipe.rotation = readRange(root["rotation"]);
    recipe.spin = readRange(root["spin"]);
    recipe.facesMotion = root["facesMotion"].flag();
}

void readLook(const Field& root, ParticleRecipe& recipe)
{
    const auto readFile = [](const Field& field) { return field.text(); };
    const auto readFactor = [](const Field& field) { return field.amount(); };
    readList(root["pictures"], readFile, recipe.pictures);
    root["pictures"].require(!recipe.pictures.empty(), "are missing");
    recipe.additive = root["additive"].flag();
    recipe.size = readRange(root["size"], recipe.size);
    readList(root["colors"], readColor, recipe.colors);
    readList(root["sizeOverLife"], readFactor, recipe.sizeOverLife);
    readList(root["colorOverLife"], readColor, recipe.colorOverLife);
}

} // namespace

ParticleRecipe ParticleRecipe::read(std::string_view file)
{
    const std::optional<std::string> text = files().read(file);
    if (!text)
        return {};
    const std::optional<ValueMap> dictionary = parseValueMap(*text);
    // A text that is not UTF-8 is kept as near as it can be, and then found missing or unknown.
    const std::optional<Document> document = Document::parse(
        toJson(dictionary.value_or(ValueMap())).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    std::string fault;
    const Field root(document, fault);
    root.require(dictionary.has_value(), "is not a property list");

    ParticleRecipe recipe;
    readEmission(root, recipe);
    readMotion(root, recipe);
    readLook(root, recipe);

    if (fault.empty())
        return recipe;
    logError("{} is damaged: {}", file, fault);
    return {};
}

} // namespace lantern
