/*
 * Reads a particle file into a recipe: the text becomes a property list, a root field is laid over
 * it, and three readers take the emission, the motion and the look from there. They share one
 * fault string, looked at only after the last of them, so a damaged file gives a default recipe
 * and not a half-read one. Apart from the pictures and a burst's count, an absent key simply gives
 * a default.
 */
#include "engine/animation/ParticleRecipe.h"

#include "engine/animation/PropertyField.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <charconv>

namespace lantern {
namespace {

using Range = ParticleRecipe::Range;
using Burst = ParticleRecipe::Burst;

Range readRange(const PropertyField& field, Range fallback = {})
{
    const Vec2 ends = field.point({fallback.lowest, fallback.highest});
    return {ends.x, ends.y};
}

// #ff8000 is widened to #ff8000ff, read as the number 0xff8000ff and split into the bytes 255,
// 128, 0 and 255.
Color readColor(const PropertyField& field)
{
    std::string text = field.text();
    if (text.size() == std::string_view("#rrggbb").size())
        text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length and the # are tested before from_chars starts at the second character. It stops
    // at the first character that is no hex digit, so it reaches the end only if all eight are.
    field.require(text.size() == std::string_view("#rrggbbaa").size() && text.front() == '#' &&
                      std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
                  "is not a colour");
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Burst readBurst(const PropertyField& field)
{
    const PropertyField color = field["color"];
    // The count loses its fraction, so 2.9 gives 2; amount keeps it between 0 and a million, which
    // fits an int.
    return {field["time"].amount(), static_cast<int>(field["count"].required().amount()), field["position"].point(),
            color.isPresent() ? std::optional(readColor(color)) : std::nullopt};
}

/// The list is left as it is when the file has nothing to put in it.
template <class T, class Read>
void readList(const PropertyField& field, Read read, std::vector<T>& list)
{
    std::vector<T> values;
    for (const PropertyField& element : field.elements())
        values.push_back(read(element));
    // An empty list counts as none, so the colours and the ramps over life keep at least one stop,
    // which the particle system relies on when it indexes them.
    if (!values.empty())
        list = std::move(values);
}

void readEmission(const PropertyField& root, ParticleRecipe& recipe)
{
    // Read as number and not as amount, because a negative duration means a stream without end.
    recipe.duration = root["duration"].number();
    recipe.rate = root["rate"].amount();
    readList(root["bursts"], readBurst, recipe.bursts);
    // The particle system walks the bursts with an index that only goes up, so one out of order
    // would hold back those after it.
    std::ranges::stable_sort(recipe.bursts, {}, &Burst::time);
    recipe.area = root["area"].size();
    recipe.life = readRange(root["life"], recipe.life);
}

void readMotion(const PropertyField& root, ParticleRecipe& recipe)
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

void readLook(const PropertyField& root, ParticleRecipe& recipe)
{
    const auto readFile = [](const PropertyField& field) { return field.text(); };
    const auto readFactor = [](const PropertyField& field) { return field.amount(); };
    readList(root["pictures"], readFile, recipe.pictures);
    // The list is tested and not the key, so that an empty list is a fault too: each particle
    // picks one of these pictures.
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
    std::optional<ValueMap> dictionary = parseValueMap(*text);
    const bool isPropertyList = dictionary.has_value();
    // The root field points at this value, so it must outlive the field. When parsing failed an
    // empty map takes its place, and the fault noted just below comes before those that the
    // readers find in it.
    const Value content(std::move(dictionary).value_or(ValueMap()));
    std::string fault;
    const PropertyField root(PropertyNode{&content}, fault);
    root.require(isPropertyList, "is not a property list");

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
