// A behaviour attached to one node, which owns it. A node carries at most one component of each name.
#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace lantern {

class Node;

class Component : public Object {
public:
    /// Null while the component is detached.
    Node* owner() const { return owner_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    /// Both run while `owner()` is set. `onDetach` also runs when the owner is destroyed, by then a plain Node.
    virtual void onAttach() {}
    virtual void onDetach() {}

private:
    friend class Node;

    Node* owner_ = nullptr;
    std::string name_;
    bool enabled_ = true;
};

} // namespace lantern
