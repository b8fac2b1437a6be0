// The wordless hints that show the child what to do. At most one of each kind is up: showing it again replaces it,
// and whoever knows the kind can take it away. A hint belongs to the parent it is shown in, and goes with it.
// Positions are in the parent's space; each `show` hands back the hint, to be moved or scaled further.
#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace lantern {

class Button;

/// The tip id of each kind of hint.
namespace Tip {
constexpr int click = 110;
constexpr int mix = 111;
constexpr int accelerate = 112;
constexpr int move = 113;
constexpr int okButton = 115;
constexpr int shakeDevice = 116;
} // namespace Tip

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

    /// The hint of that id, or null while none is up.
    Node* tipNode(int id) const;

    /// Does nothing while no hint of that id is up.
    void removeTipNode(int id);
    void removeClickTip() { removeTipNode(Tip::click); }
    void removeRotateTip() { removeTipNode(Tip::mix); }
    void removeAccelerateTip() { removeTipNode(Tip::accelerate); }
    void removeMoveTip() { removeTipNode(Tip::move); }
    void removeOkHookButton() { removeTipNode(Tip::okButton); }
    void removeShakeDevcieTip() { removeTipNode(Tip::shakeDevice); }
    void removeAllTips();

private:
    Node* put(int id, const Ref<Node>& hint, Node* parent, Vec2 position, int z);

    std::map<int, Weak<Node>> tipNodes_;
};

inline FDTipsManager& tips()
{
    return FDTipsManager::getInstance();
}

} // namespace lantern
