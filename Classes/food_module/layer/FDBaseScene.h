// The layer that every kitchen step and nearly every screen derives from: a background, a content layer for the
// props and the menu on top. Its scene owns it. A subclass's `init` runs this one first.
//
// A step says that the child may go on with `menuLayer->showNextButton()`. Each press of that button runs the next
// stage added with `addStep`, and `onNextScene` once none is left.
#pragma once

#include "engine/scene/Layer.h"
#include "food_module/layer/FDMenuLayer.h"
#include "food_module/services/ActionDirection.h"

namespace lantern {

class Sprite;

class FDBaseScene : public Layer {
public:
    /// Any negative z leaves a node the z that it has.
    static constexpr int ownZ = -1;

    /// Switches the accelerometer off, unless a tilt or shake listens for it: this is at the end of the fade, after the
    /// next screen may have started its own.
    ~FDBaseScene() override;
    bool init() override;

    /// Where the design area lies, as it was when the screen was made.
    double designOffsetX = 0;
    double designOffsetY = 0;
    Ref<Layer> contentLayer;
    Callback<> onNextScene;
    Callback<> onPreviousScene;
    Ref<Sprite> backgroundSprite;
    /// For a subclass to set while it wants no touches; the base never reads it.
    bool isBusy = false;
    Ref<FDMenuLayer> menuLayer;

    virtual double getDesignOffsetX() const { return designOffsetX; }
    virtual double getDesignOffsetY() const { return designOffsetY; }

    /// A stage without a name is named by the number of stages before it.
    void addStep(Callback<> stage, std::string name = {});
    /// Later stages move up; the index of the next one to run stays.
    void removeStep(std::string_view name);
    const Callback<>* getStep(std::string_view name) const;

    void setBackground(std::string_view file);
    /// Hands the node back: `bowl_ = addChildToContentLayer(FDNodeBowl::create(back, front), 2);`. A registered node
    /// joins the registered nodes, which a step moves or fades as a group.
    template <class T>
    T* addChildToContentLayer(const Ref<T>& node, int z = ownZ, bool reg = false)
    {
        addContent(node, z, reg);
        return node.get();
    }
    /// Never null: a picture that cannot be loaded gives an empty sprite.
    Sprite* addSpriteToContentLayer(std::string_view file, Vec2 position, int z = ownZ, bool reg = false);
    Sprite* addAndMoveSpriteInScene(std::string_view file, Vec2 target, ActionDirection side, Callback<> done = {});

    Node* getChildInContentLayer(std::string_view name) const { return contentLayer->childNamed(name); }
    Node* getChildInContentLayer(int tag) const { return contentLayer->childTagged(tag); }
    void removeChildInContentLayer(std::string_view name);
    void removeChildInContentLayer(int tag);
    void removeAllChidrenInContentLayer() { contentLayer->removeAllChildren(); }
    void removeChidrenInContentLayerExcept(const std::vector<Ref<Node>>& kept);

    /// The list keeps its nodes alive, also those that have left the scene.
    std::vector<Ref<Node>>& getRegisterNodes() { return registerNodes; }
    void setRegisterNodesVisible(bool visible);
    void removeRegisterNodes();

    /// Offers two tools, each on its panel, and runs the callback of the one that is picked.
    void showTools(std::string_view leftTool, std::string_view leftPanel, std::string_view rightTool,
                   std::string_view rightPanel, Callback<> onLeft, Callback<> onRight);

protected:
    struct Step {
        std::string name;
        Callback<> run;
    };

    /// In the order they run.
    std::vector<Step> steps;
    /// The index in `steps` of the next stage to run.
    int currentStep = 0;
    std::vector<Ref<Node>> registerNodes;

private:
    void addContent(const Ref<Node>& node, int z, bool reg);
    void runNextStep();
    void runPreviousStep();
};

} // namespace lantern
