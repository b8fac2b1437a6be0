#include "food_module/layer/FDBaseScene.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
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
constexpr int slidingSpriteZ = 3;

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
    input().setAccelerometerEnabled(false);
}

bool FDBaseScene::init()
{
    if (!Layer::init())
        return false;
    contentLayer = add(Layer::create(), contentZ);
    designOffset_ = library().getDesignOffset();

    menuLayer = add(FDMenuLayer::create(), menuZ);
    menuLayer->setMenuButtonCorner(FDMenuLayer::CORNER::topLeft);
    menuLayer->setNextButtonCorner(FDMenuLayer::CORNER::topRight);
    menuLayer->onNext = [this] { runNextStep(); };
    menuLayer->onPrevious = [this] { runPreviousStep(); };
    return true;
}

void FDBaseScene::addStep(Callback<> stage, std::string name)
{
    steps_.push_back({name.empty() ? std::to_string(steps_.size()) : std::move(name), std::move(stage)});
}

void FDBaseScene::removeStep(std::string_view name)
{
    if (const auto step = std::ranges::find(steps_, name, &Step::name); step != steps_.end())
        steps_.erase(step);
}

const Callback<>* FDBaseScene::getStep(std::string_view name) const
{
    const auto step = std::ranges::find(steps_, name, &Step::name);
    return step != steps_.end() ? &step->run : nullptr;
}

void FDBaseScene::runNextStep()
{
    menuLayer->hideNextButton();
    if (currentStep_ >= 0 && currentStep_ < std::ssize(steps_))
        steps_[currentStep_++].run();
    else
        onNextScene();
}

void FDBaseScene::runPreviousStep()
{
    currentStep_ = std::min(currentStep_, static_cast<int>(steps_.size()) - 1);
    if (currentStep_ >= 0)
        steps_[currentStep_--].run();
    else
        onPreviousScene();
}

void FDBaseScene::setBackground(std::string_view file)
{
    if (backgroundSprite)
        backgroundSprite->removeFromParent();
    backgroundSprite = add(Sprite::create(file), backgroundZ);
    backgroundSprite->setPosition(contentSize().centre());
}

void FDBaseScene::addContent(const Ref<Node>& node, int z, Register registered)
{
    if (z < 0)
        contentLayer->addChild(node);
    else
        contentLayer->addChild(node, z);
    if (node && registered == Register::yes)
        registerNodes_.push_back(node);
}

Sprite* FDBaseScene::addSpriteToContentLayer(std::string_view file, Vec2 position, int z, Register registered)
{
    const auto sprite = Sprite::create(file);
    sprite->setPosition(position);
    return addChildToContentLayer(sprite, z, registered);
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
    removeAllChidrenInContentLayer();
    for (const auto& node : kept) {
        node->removeFromParent();
        contentLayer->addChild(node);
    }
}

void FDBaseScene::setRegisterNodesVisible(bool visible)
{
    for (const auto& node : registerNodes_)
        node->setVisible(visible);
}

void FDBaseScene::removeRegisterNodes()
{
    for (const auto& node : std::exchange(registerNodes_, {}))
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
