// A modal choice between two tools, each on a panel that slides in from its side. The layer that it is shown over
// owns it. Steps open it with FDBaseScene::showTools.
#pragma once

#include "engine/scene/Layer.h"

namespace lantern {

class FDChooseToolLayer : public Layer {
public:
    static Ref<FDChooseToolLayer> create(std::string_view leftTool, std::string_view leftPanel,
                                         std::string_view rightTool, std::string_view rightPanel);
    bool init(std::string_view leftTool, std::string_view leftPanel, std::string_view rightTool,
              std::string_view rightPanel);

    /// Asked when the tool is tapped. The chooser closes unless the answer is false.
    Callback<bool()> onLeftTool;
    Callback<bool()> onRightTool;

    void show(Node* parent);
    /// Slides the panels out, then removes the chooser.
    void remove();

private:
    void pick(const Callback<bool()>& onPicked);
    Vec2 halfwayUp(double x) const { return {x, contentSize().height / 2}; }

    Ref<Node> dimLayer_;
    Ref<Node> leftPanel_;
    Ref<Node> rightPanel_;
    Ref<Node> leftToolButton_;
    Ref<Node> rightToolButton_;
    bool isRemoving_ = false;
};

} // namespace lantern
