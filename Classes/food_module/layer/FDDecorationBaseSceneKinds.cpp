// How a picked item reaches the dish, and the picture of the result.
#include "engine/core/Log.h"
#include "engine/core/Numbered.h"
#include "engine/files/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Widget.h"
#include "food_module/component/FDComponentDecoration.h"
#include "food_module/component/FDComponentTouchMove.h"
#include "food_module/layer/FDDecorationBaseScene.h"

namespace lantern {
namespace {

constexpr auto dragName = "DecorationMoveComp";
constexpr double dragMargin = 50;

void makeMovable(Node& target, Size screen)
{
    // An earlier drag component is found by its name and replaced, so repeated calls do not pile
    // up several on one target.
    if (Component* earlier = target.component(dragName))
        target.removeComponent(earlier);
    const auto drag = FDComponentTouchMove::create();
    drag->setName(dragName);
    // On a screen of 640 by 960 the area is 540 by 860, which leaves 50 free at each edge.
    drag->setMoveArea(Rect::around(screen.centre(), {screen.width - 2 * dragMargin, screen.height - 2 * dragMargin}));
    target.addComponent(drag);
}

} // namespace

void FDDecorationBaseScene::showReplaceTextureDecoration(const _DecorationConfig& config, Sprite* target,
                                                         OnPicked onPicked, bool movable)
{
    if (!target) {
        logError("\n *先添加需要替换的精灵* \n");
        return;
    }
    if (movable)
        makeMovable(*target, contentSize());
    // The bar can outlive the target, hence the weak reference. Once the target is gone the
    // picture is skipped, but the pick is still reported.
    setupDecorationWithConfig(config, [this, config, sprite = Weak(target), onPicked](Widget& item) {
        setDecorationBarVisible(false);
        if (sprite)
            sprite->setPicture(numbered(config.itemFormat, item.tag()));
        onPicked(item);
    });
}

void FDDecorationBaseScene::showCustomDecoration(const _DecorationConfig& config, OnPicked onPicked)
{
    setupDecorationWithConfig(config, std::move(onPicked));
}

void FDDecorationBaseScene::runDecorationStep(int index)
{
    // An index outside the list runs nothing but stays where it is. With three steps, `nextStep`
    // from index 2 moves to 3 and runs nothing, and `previousStep` then runs the step at 2 again.
    if (index >= 0 && index < std::ssize(decorationSteps_))
        decorationSteps_[index]();
}

void FDDecorationBaseScene::saveEatSprite(std::string_view file, const OnSaved& onSaved)
{
    saveEatSprite(file, {{}, contentSize()}, onSaved);
}

void FDDecorationBaseScene::saveEatSprite(std::string_view file, const Rect& area, const OnSaved& onSaved)
{
    // The frames belong to the editing and would otherwise be drawn into the picture. They are not
    // shown again here.
    for (const auto& sticker : decorationComponents)
        sticker->setFrameVisible(false);
    const auto canvas = RenderTexture::create(area.size);
    // The shift brings the corner of the area to the corner of the canvas: with an origin of (100,
    // 200), what stands at (150, 260) is drawn at (50, 60).
    canvas->paint(*decorationLayer, Transform::translation(-area.origin));
    canvas->save(file);
    onSaved(*canvas, files().writablePath(file));
}

} // namespace lantern
