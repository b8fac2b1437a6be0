/*
 * Builds the frame of a screen and steers it through its stages. `init` wires the menu's two
 * buttons to `runNextStep` and `runPreviousStep`, which share one index into `steps` and leave the
 * screen through a callback when it runs out. The helpers that add props end in `addContent`,
 * which also records the registered nodes. That list is separate from the content layer, so taking
 * a node out of the layer does not take it off the list.
 */
#include "food_module/layer/FDBaseScene.h"

#include "engine/render/Sprite.h"
#include "food_module/component/FDComponentAccelerateBase.h"
#include "food_module/layer/FDChooseToolLayer.h"
#include "food_module/services/FDActionHelper.h"
#include "food_module/services/FDLibraryAdapter.h"
#include "food_module/services/FDSoundManager.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int backgroundZ = 1;
constexpr int contentZ = 2;
constexpr int menuZ = 1000;
// A z within the content layer, whereas the three above order the scene's own children.
constexpr int slidingSpriteZ = 3;

// Wraps a tool's callback for the chooser, which closes because the answer is true.
Callback<bool()> clickThenClose(Callback<> onPicked)
{
    return [onPicked = std::move(onPicked)] {
        sounds().playSoundWithKey("common_button_click");
        onPicked();
        return true;
    };
}

} // namespace

FDBaseScene::~FDBaseScene()
{
    FDComponentAccelerateBase::switchOffUnlessListened();
}

bool FDBaseScene::init()
{
    if (!Layer::init())
        return false;
    contentLayer = add(Layer::create(), contentZ);
    designOffsetX = library().getDesignOffset().x;
    designOffsetY = library().getDesignOffset().y;

    menuLayer = add(FDMenuLayer::create(), menuZ);
    menuLayer->setMenuButtonCorner(FDMenuLayer::CORNER::topLeft);
    menuLayer->setNextButtonCorner(FDMenuLayer::CORNER::topRight);
    menuLayer->onNext = [this] { runNextStep(); };
    menuLayer->onPrevious = [this] { runPreviousStep(); };
    return true;
}

void FDBaseScene::addStep(Callback<> stage, std::string name)
{
    steps.push_back({name.empty() ? std::to_string(steps.size()) : std::move(name), std::move(stage)});
}

void FDBaseScene::removeStep(std::string_view name)
{
    // Names may repeat, and only the first match goes; an unknown name changes nothing.
    if (const auto step = std::ranges::find(steps, name, &Step::name); step != steps.end())
        steps.erase(step);
}

// The pointer leads into `steps`, so adding or removing a stage can invalidate it. Null means that
// no stage has the name.
const Callback<>* FDBaseScene::getStep(std::string_view name) const
{
    const auto step = std::ranges::find(steps, name, &Step::name);
    return step != steps.end() ? &step->run : nullptr;
}

void FDBaseScene::runNextStep()
{
    menuLayer->hideNextButton();
    // The index moves on before the stage runs. With two stages, the presses find 0, 1 and then 2,
    // which calls `onNextScene`.
    if (currentStep >= 0 && currentStep < std::ssize(steps))
        steps[currentStep++].run();
    else
        onNextScene();
}

void FDBaseScene::runPreviousStep()
{
    // After the last stage the index is one past the end, and this brings it back inside. Without
    // stages it becomes -1, which the cast to int makes possible, and `onPreviousScene` is called.
    currentStep = std::min(currentStep, static_cast<int>(steps.size()) - 1);
    if (currentStep >= 0)
        steps[currentStep--].run();
    else
        onPreviousScene();
}

void FDBaseScene::setBackground(std::string_view file)
{
    // Replacing the Ref alone would leave the old picture in the scene, which holds it as a child.
    if (backgroundSprite)
        backgroundSprite->removeFromParent();
    backgroundSprite = add(Sprite::create(file), backgroundZ);
    backgroundSprite->setPosition(contentSize().centre());
}

void FDBaseScene::addContent(const Ref<Node>& node, int z, bool reg)
{
    if (z < 0)
        contentLayer->addChild(node);
    else
        contentLayer->addChild(node, z);
    if (node && reg)
        registerNodes.push_back(node);
}

Sprite* FDBaseScene::addSpriteToContentLayer(std::string_view file, Vec2 position, int z, bool reg)
{
    const auto sprite = Sprite::create(file);
    sprite->setPosition(position);
    // The local Ref ends here; the content layer keeps the sprite alive for the caller's raw
    // pointer.
    return addChildToContentLayer(sprite, z, reg);
}

Sprite* FDBaseScene::addAndMoveSpriteInScene(std::string_view file, Vec2 target, ActionDirection side, Callback<> done)
{
    Sprite* sprite = addSpriteToContentLayer(file, {}, slidingSpriteZ);
    FDActionHelper::moveInToSceneExponentialOut(sprite, target, side, std::move(done));
    return sprite;
}

void FDBaseScene::removeChildInContentLayer(std::string_view name)
{
    if (Node* child = getChildInContentLayer(name))
        child->removeFromParent();
}

void FDBaseScene::removeChildInContentLayer(int tag)
{
    if (Node* child = getChildInContentLayer(tag))
        child->removeFromParent();
}

void FDBaseScene::removeChidrenInContentLayerExcept(const std::vector<Ref<Node>>& kept)
{
    // This takes the kept nodes out as well, and the Refs in `kept` hold them until they are added
    // again. The removal in the loop serves nodes that hang under another parent.
    removeAllChidrenInContentLayer();
    for (const auto& node : kept) {
        node->removeFromParent();
        contentLayer->addChild(node);
    }
}

void FDBaseScene::setRegisterNodesVisible(bool visible)
{
    for (const auto& node : registerNodes)
        node->setVisible(visible);
}

void FDBaseScene::removeRegisterNodes()
{
    // The member is emptied first, so whatever runs during the removal finds no registered nodes,
    // while the loop's own list keeps them alive.
    for (const auto& node : std::exchange(registerNodes, {}))
        node->removeFromParent();
}

void FDBaseScene::showTools(std::string_view leftTool, std::string_view leftPanel, std::string_view rightTool,
                            std::string_view rightPanel, Callback<> onLeft, Callback<> onRight)
{
    sounds().playSoundWithKey("common_window_pop");
    const auto chooser = FDChooseToolLayer::create(leftTool, leftPanel, rightTool, rightPanel);
    chooser->onLeftTool = clickThenClose(std::move(onLeft));
    chooser->onRightTool = clickThenClose(std::move(onRight));
    chooser->show(this);
}

} // namespace lantern
