// The kinds of decoration that the finger applies: stickers, a painted pattern, sprinkles and icing.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Widget.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentDecoration.h"
#include "food_module/component/FDComponentScribblePattern.h"
#include "food_module/component/FDComponentScribblePercent.h"
#include "food_module/component/FDComponentTouchMove.h"
#include "food_module/layer/FDDecorationBaseScene.h"
#include "framework/painting/ScribbleUtil.h"

namespace lantern {
namespace {

constexpr auto missingMask = "遮罩不能为空！";
constexpr auto missingTarget = "父节点不能为空！";
constexpr auto placeHolderName = "placeHolder";
constexpr double paintedEnough = 0.9;
constexpr double maskThreshold = 0.1;
constexpr int canvasTag = 112;

// Hands the condition back, so that a caller can log the message and leave in one test.
bool required(bool given, std::string_view message)
{
    if (!given)
        logError("{}", message);
    return given;
}

std::string itemFile(const _DecorationConfig& config, const Widget& item)
{
    return numbered(config.itemFormat, item.tag());
}

/// Gives the clipping node the mask's shape and size, centred on its parent's origin.
void clipToMask(ClippingNode& clip, std::string_view maskFile)
{
    const auto mask = Sprite::create(maskFile);
    // The mask's corner goes to the clip's origin, and the clip then moves back by the same
    // amount. A mask of 200 by 100 stands at (100, 50) in a clip at (-100, -50).
    mask->setPosition(mask->contentSize().centre());
    clip.setStencil(mask);
    clip.setContentSize(mask->contentSize());
    clip.setPosition(-mask->position());
}

void removePlaceHolder(const Node& target)
{
    if (Node* preview = target.childNamed(placeHolderName))
        preview->removeFromParent();
}

void showPlaceHolder(Node& target, std::string_view picture)
{
    // Keeps it to one preview per target, since the next pick brings its own.
    removePlaceHolder(target);
    Sprite* preview = target.add(Sprite::create(picture), 1);
    preview->setName(placeHolderName);
    preview->setOpacity(80);
}

void reportOncePainted(ScribbleNode& painting, std::string picture, Callback<> onDone)
{
    const auto coverage = FDComponentScribblePercent::create();
    coverage->setScribbleTargetPath(std::move(picture));
    coverage->setIsScribbleBrushTypeEraser(false);
    // The component sits on `painting` and holds this callback, so it refers to both without
    // owning them. A counted reference to itself would keep it alive for good. A share of exactly
    // 0.9 is not yet enough.
    coverage->onScribblePercent = [&painting, self = coverage.get(), onDone = std::move(onDone)](double share) {
        if (share <= paintedEnough)
            return;
        painting.removeComponent(self);
        onDone();
    };
    painting.addComponent(coverage);
}

} // namespace

// Each member is emptied before its component or listener is removed, and one whose owner has
// already gone is passed over. The icing clip is not touched, so a later icing set can go on using
// it.
void FDDecorationBaseScene::clearPreviousDecoration()
{
    selectedItem = nullptr;
    if (Component* taps = std::exchange(clipTouchComponent_, nullptr); taps && taps->owner())
        taps->owner()->removeComponent(taps);
    if (Component* painter = std::exchange(scribbleComponent_, nullptr); painter && painter->owner())
        painter->owner()->removeComponent(painter);
    if (Node* target = std::exchange(scribbleTarget_, nullptr))
        removePlaceHolder(*target);
    if (Listener* bag = std::exchange(icingListener_, nullptr))
        bag->remove();
}

void FDDecorationBaseScene::showRotateAndZoomDecoration(const _DecorationConfig& config, const Rect& area,
                                                        Callback<void(Sprite&)> onAdded)
{
    setupDecorationWithConfig(config, [this, config, area, onAdded = std::move(onAdded)](Widget& item) {
        setDecorationBarVisible(false);
        onAdded(addSticker(itemFile(config, item), config.zOrder, area));
    });
}

Sprite& FDDecorationBaseScene::addSticker(std::string_view picture, int z, const Rect& area)
{
    const auto handles = FDComponentDecoration::create();
    handles->setFrame("ui/dec/zoom_bg.png");
    handles->setZoomButtonTexture("ui/dec/dec_btn_zoom.png");
    handles->setDeleteButtonTexture("ui/dec/dec_btn_close.png");
    handles->setMoveArea(area);
    // The pointer serves only for the comparison. A counted reference here would make the
    // component own itself through its own callback.
    handles->onDeleted = [this, deleted = handles.get()] {
        std::erase_if(decorationComponents, [deleted](const auto& each) { return each.get() == deleted; });
    };
    // `saveEatSprite` goes through this list to hide the frames, so a sticker has to be in it for
    // as long as it is on the dish.
    decorationComponents.push_back(handles);

    Sprite* sticker = decorationLayer->add(Sprite::create(picture), z);
    sticker->setPosition(area.centre());
    sticker->addComponent(handles);
    return *sticker;
}

void FDDecorationBaseScene::showScribblePatternDecoration(const _DecorationConfig& config, Node* target,
                                                          Callback<> onDone, Callback<std::string(int)> maskForItem,
                                                          bool placeHolder)
{
    if (!required(target != nullptr, missingTarget))
        return;
    // The callback runs long after this call, so it takes copies of the settings and only a weak
    // hold on the dish.
    setupDecorationWithConfig(config, [=, this, dish = Weak(target)](Widget& item) {
        setDecorationBarVisible(false);
        const std::string ownMask = maskForItem(item.tag());
        // An empty answer from `maskForItem` means that the item has no mask of its own. If the
        // shared one is empty too, the pick is logged and nothing is painted.
        const std::string& mask = ownMask.empty() ? scribblePatternMask_ : ownMask;
        if (!dish || !required(!mask.empty(), missingMask))
            return;
        if (placeHolder)
            showPlaceHolder(*dish, itemFile(config, item));
        paintPattern(*dish, mask, itemFile(config, item), onDone);
    });
}

void FDDecorationBaseScene::paintPattern(Node& target, const std::string& mask, const std::string& picture,
                                         const Callback<>& onDone)
{
    // The first pick sets up the painter, the coverage check and the tool. Later picks change only
    // the mask and the pattern, so the check keeps the first pick's picture and `onDone`.
    if (!scribbleComponent_) {
        scribbleComponent_ = target.attach(FDComponentScribblePattern::create(mask));
        scribbleTarget_ = &target;
        reportOncePainted(*scribbleComponent_->getScribbleNode(), picture, onDone);
        if (!scribblePatternTool_.empty()) {
            // On a screen of 640 by 960 the tool rests at (520, 680), and the other point given is
            // (840, 680), beyond the right edge.
            const Vec2 rest = contentSize().centre() + Vec2{200, 200};
            scribbleComponent_->setScribbleTool(scribblePatternTool_, rest + contentSize().at({0.5, 0}), contentLayer);
            scribbleComponent_->showScribbleTool(rest);
        }
    }
    scribbleComponent_->setMask(mask);
    scribbleComponent_->setPattern(Sprite::create(picture));
}

void FDDecorationBaseScene::showClippingTextureDecoration(const _DecorationConfig& config, Node* target, double width,
                                                          double height, OnPicked onPicked)
{
    // A target that has no parent is refused like a null one, and with the same message.
    if (!required(target && target->parent(), missingTarget))
        return;
    const auto silhouette = fdUtils::getNodeMask(target, width, height);
    silhouette->setPosition(silhouette->contentSize().at({0.5, 0}));
    Node* clip = target->add(ClippingNode::create(silhouette, maskThreshold), config.zOrder);
    // Taps are taken on the target itself here, while the form with a mask file takes them on the
    // clip.
    offerSprinkles(config, std::move(onPicked), *target, *clip, [] { sounds().playSound("Shake sprinkles.mp3"); });
}

void FDDecorationBaseScene::showClippingTextureDecoration(const _DecorationConfig& config, Node* target,
                                                          std::string_view maskFile, OnPicked onPicked)
{
    if (!required(target != nullptr, missingTarget) || !required(!maskFile.empty(), missingMask))
        return;
    ClippingNode* clip = target->add(ClippingNode::create({}, maskThreshold), config.zOrder);
    // Besides the stencil this gives the clip its size, which it needs because it is also the node
    // that is touched.
    clipToMask(*clip, maskFile);
    offerSprinkles(config, std::move(onPicked), *clip, *clip, [] { sounds().playSoundWithKey("common_add_sprinkle"); });
}

void FDDecorationBaseScene::offerSprinkles(const _DecorationConfig& config, OnPicked onPicked, Node& touched,
                                           Node& clip, const Callback<>& playSound)
{
    setupDecorationWithConfig(config, [this, onPicked = std::move(onPicked)](Widget& item) {
        onPicked(item);
        setDecorationBarVisible(false);
    });
    auto* taps = touched.attach(FDComponentTouchMove::create());
    clipTouchComponent_ = taps;
    // The component is wanted only for its touches; the dish must stay where it is.
    taps->setMoveOwner(false);
    taps->onTouchBeganFilter = [this, config, shape = Weak(&clip), playSound](const Touch& touch) {
        tips().removeClickTip();
        // The item is looked up at each tap, so a new pick changes the sprinkles without a new
        // component. Before the first pick a tap adds nothing.
        if (!selectedItem || !shape)
            return false;
        // Added to the clip and not to the touched node, so that the shape cuts it off at the
        // edge.
        Sprite* sprinkle = shape->add(Sprite::create(itemFile(config, *selectedItem)), 10);
        sprinkle->setPosition(shape->toLocal(touch.location));
        sprinkle->setRotation(randomReal(0, 360));
        sprinkle->setScale(0.5);
        playSound();
        return true;
    };
}

void FDDecorationBaseScene::showIcingBagDecoration(const _DecorationConfig& config, const Rect& area, Node* target,
                                                   std::string_view maskFile, double step)
{
    // The mask matters only with a target; without one the icing goes straight on the decoration
    // layer and the file name is not used.
    if (target && !required(!maskFile.empty(), missingMask))
        return;
    // The brush never joins the scene. It is only drawn into the canvas, so `icingBrush_` has to
    // keep it alive.
    setupDecorationWithConfig(config,
                              [this, config](Widget& item) { icingBrush_ = Sprite::create(itemFile(config, item)); });
    const Ref<RenderTexture> canvas = addIcingCanvas(target, maskFile, config.zOrder);

    const auto bag = make<TouchListener>();
    bag->onBegan = [this, canvas, area](const Touch& touch) {
        // The area is tested only where the finger goes down; a stroke may then run out of it.
        if (!icingBrush_ || !area.contains(touch.location))
            return false;
        squeezeIcing(*canvas, touch.location);
        return true;
    };
    bag->onMoved = [this, canvas, step](const Touch& touch) {
        // A distance meant to be one step can come out a hair short, such as 9.9999999 for a step
        // of 10, and the point would be dropped without this allowance.
        constexpr double rounding = 1e-6;
        for (const Vec2 point : ScribbleUtil::interpolate(touch.previousLocation, touch.location, step)) {
            // Measured from the last icing left, not from the last touch, so short moves add up.
            // With a step of 10 and icing at 0, points at 4 and 7 leave none and one at 10 does.
            if (point.distance(icingLastPoint_) >= step - rounding)
                squeezeIcing(*canvas, point);
        }
    };
    icingListener_ = bag;
    addListener(bag);
}

RenderTexture* FDDecorationBaseScene::addIcingCanvas(Node* target, std::string_view maskFile, int z)
{
    // Later sets reuse the clip and add a canvas of their own. Setting the mask again also cuts
    // the icing already in it.
    if (target && !icingClip_)
        icingClip_ = target->add(ClippingNode::create({}, maskThreshold), z);
    if (target)
        clipToMask(*icingClip_, maskFile);

    Node& holder = target ? static_cast<Node&>(*icingClip_) : *decorationLayer;
    // A canvas in a clip is half as large again and centred: a mask of 200 gets 300, 50 over on
    // each side. The clip already carries the z order there, so the canvas takes 0.
    auto* canvas = holder.add(RenderTexture::create(holder.contentSize() * (target ? 1.5 : 1)), target ? 0 : z);
    canvas->setPosition(holder.contentSize().centre());
    canvas->setTag(canvasTag);
    return canvas;
}

void FDDecorationBaseScene::squeezeIcing(RenderTexture& canvas, Vec2 point)
{
    icingBagDecorationRender(canvas, icingBrush_, point);
    // Kept in the coordinates of the touches, so the spacing does not depend on where the canvas
    // stands.
    icingLastPoint_ = point;
}

void FDDecorationBaseScene::icingBagDecorationRender(RenderTexture& canvas, Sprite* brush, Vec2 point)
{
    // Opening another category clears the brush, which can happen while a stroke is still going
    // on.
    if (!brush)
        return;
    brush->setPosition(canvas.sprite().toLocal(point));
    canvas.paint(*brush);
}

} // namespace lantern
