// The wordless hints that show the child what to do. At most one of each kind is up: showing it again replaces it,
// and whoever knows the kind can take it away. A hint belongs to the parent it is shown in, and goes with it.
// Positions are in the parent's space; each `show` hands back the hint, to be moved or scaled further.
#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace lantern {

class Button;

enum class Tip { click = 110, mix = 111, accelerate = 112, move = 113, okButton = 115, shakeDevice = 116 };

class FDTipsManager {
public:
    static FDTipsManager& getInstance();

    Node* showClickTip(Node* parent, Vec2 position);
    Node* showMixTip90Degree(Node* parent, Vec2 position);
    Node* showMixTip45Degree(Node* parent, Vec2 position);
    /// A device that tilts to the left, or else to the right.
    Node* showAccelarateTip(Node* parent, Vec2 position, bool left);
    Node* showMoveTip(Node* parent, Vec2 from, Vec2 to);
    Node* showShakeDeviceTip(Node* parent, Vec2 position);
    /// A check mark in the middle of the parent. A tap removes it and then runs the callback.
    Button* addOkHookButton(Node* parent, Callback<> onTapped, std::string_view file = {});

    /// The hint of that kind, or null while none is up.
    Node* tipNode(Tip tip) const;

    void removeTipNode(Tip tip);
    void removeClickTip() { removeTipNode(Tip::click); }
    void removeRotateTip() { removeTipNode(Tip::mix); }
    void removeAccelerateTip() { removeTipNode(Tip::accelerate); }
    void removeMoveTip() { removeTipNode(Tip::move); }
    void removeOkHookButton() { removeTipNode(Tip::okButton); }
    void removeShakeDevcieTip() { removeTipNode(Tip::shakeDevice); }
    void removeAllTips();

private:
    Node* put(Tip tip, const Ref<Node>& hint, Node* parent, Vec2 position, int z);

    std::map<Tip, Weak<Node>> tipNodes_;
};

inline FDTipsManager& tips()
{
    return FDTipsManager::getInstance();
}

} // namespace lantern
