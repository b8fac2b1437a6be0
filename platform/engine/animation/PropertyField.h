// The checked view over a value of a property list, as read into a Value by PropertyList.h.
#pragma once

#include "engine/animation/Field.h"
#include "engine/files/Value.h"

namespace lantern {

/// A value inside the map that was read, which must outlast it.
struct PropertyNode {
    const Value* value;

    FieldKind kind() const
    {
        if (value->isMap())
            return FieldKind::dictionary;
        if (value->isList())
            return FieldKind::list;
        if (value->isBool())
            return FieldKind::flag;
        if (value->isText())
            return FieldKind::text;
        return value->isNull() ? FieldKind::null : FieldKind::number;
    }

    bool flag() const { return value->asBool(); }
    double number() const { return value->asDouble(); }
    std::string text() const { return value->asString(); }
    std::size_t count() const { return value->asList().size(); }

    std::optional<PropertyNode> at(std::size_t index) const
    {
        const auto& list = value->asList();
        return index < list.size() ? std::optional(PropertyNode{&list[index]}) : std::nullopt;
    }

    template <class Visit>
    void forEachElement(Visit visit) const
    {
        for (const Value& element : value->asList())
            visit(PropertyNode{&element});
    }

    template <class Visit>
    void forEachMember(Visit visit) const
    {
        for (const auto& [key, member] : value->asMap())
            visit(key, PropertyNode{&member});
    }
};

using PropertyField = BasicField<PropertyNode>;

} // namespace lantern
