/*
 * Turns the XML of a property list into a `ValueMap` by mutual recursion: a dictionary or array
 * parses its children through `parseValue`, which hands nested containers back to them. Damage
 * found at one level passes up through all those above it, so a caller gets the whole list or
 * nothing.
 */
#include "engine/files/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <pugixml.hpp>

namespace lantern {
namespace {

/// Far more than any real file has, and far less than would overflow the stack.
constexpr int deepestNesting = 32;

std::optional<Value> parseValue(pugi::xml_node element, int depth);

// The children must alternate between a key and its value. A key without a value is followed by a
// null node, whose empty name `parseValue` rejects. When a key occurs twice, the later value wins.
std::optional<ValueMap> parseDictionary(pugi::xml_node dictionary, int depth)
{
    ValueMap map;
    for (auto key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
        auto value = parseValue(key.next_sibling(), depth + 1);
        if (std::string_view(key.name()) != "key" || !value)
            return std::nullopt;
        map[key.child_value()] = std::move(*value);
    }
    return map;
}

std::optional<ValueList> parseArray(pugi::xml_node array, int depth)
{
    ValueList list;
    for (const auto element : array.children()) {
        auto value = parseValue(element, depth + 1);
        if (!value)
            return std::nullopt;
        list.push_back(std::move(*value));
    }
    return list;
}

std::optional<Value> parseValue(pugi::xml_node element, int depth)
{
    const std::string_view kind = element.name();
    // The top dictionary has depth 0 and its values depth 1, so a single element at depth 33
    // rejects the whole list.
    if (depth > deepestNesting)
        return std::nullopt;
    if (kind == "string")
        return element.child_value();
    if (kind == "integer" || kind == "real")
        return parseNumber(element.child_value());
    if (kind == "true" || kind == "false")
        return kind == "true";
    if (kind == "dict")
        return parseDictionary(element, depth);
    if (kind == "array")
        return parseArray(element, depth);
    return std::nullopt;
}

} // namespace

ValueMap readValueMap(std::string_view file)
{
    // `Files::read` logs a missing file itself, hence the silent return below.
    const auto xml = files().read(file);
    if (!xml)
        return {};
    auto map = parseValueMap(*xml);
    if (!map)
        logError("{}: not a property list", file);
    return std::move(map).value_or(ValueMap());
}

std::optional<ValueMap> parseValueMap(std::string_view xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    const auto dictionary = document.child("plist").child("dict");
    return dictionary ? parseDictionary(dictionary, 0) : std::nullopt;
}

} // namespace lantern
