// The checked view over a value of a JSON text, as read by simdjson. Only the engine's readers of layouts and
// skeletons include this; the game sees neither it nor the library.
#pragma once

#include "engine/animation/Field.h"

#include <simdjson.h>

namespace lantern {

/// A value that lies in the reader's document, and lasts as long as that does.
struct JsonNode {
    simdjson::dom::element element;

    FieldKind kind() const
    {
        using Type = simdjson::dom::element_type;
        switch (element.type()) {
        case Type::ARRAY:
            return FieldKind::list;
        case Type::OBJECT:
            return FieldKind::dictionary;
        case Type::INT64:
        case Type::UINT64:
        case Type::DOUBLE:
            return FieldKind::number;
        case Type::STRING:
            return FieldKind::text;
        case Type::BOOL:
            return FieldKind::flag;
        case Type::NULL_VALUE:
            break;
        }
        return FieldKind::null;
    }

    bool flag() const { return element.get_bool().value_unsafe(); }
    double number() const { return element.get_double().value_unsafe(); }
    std::string_view text() const { return element.get_string().value_unsafe(); }
    std::size_t count() const
    {
        const simdjson::dom::array list = element.get_array().value_unsafe();
        return list.size();
    }

    std::optional<JsonNode> at(std::size_t index) const
    {
        const simdjson::simdjson_result<simdjson::dom::element> found = element.get_array().value_unsafe().at(index);
        return found.error() ? std::nullopt : std::optional(JsonNode{found.value_unsafe()});
    }

    template <class Visit>
    void forEachElement(Visit visit) const
    {
        const simdjson::dom::array list = element.get_array().value_unsafe();
        for (const simdjson::dom::element value : list)
            visit(JsonNode{value});
    }

    template <class Visit>
    void forEachMember(Visit visit) const
    {
        const simdjson::dom::object dictionary = element.get_object().value_unsafe();
        for (const simdjson::dom::key_value_pair member : dictionary)
            visit(member.key, JsonNode{member.value});
    }
};

using JsonField = BasicField<JsonNode>;

} // namespace lantern
