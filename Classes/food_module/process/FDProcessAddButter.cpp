/*
 * Runs the butter step: the block slides in, is dragged to its place and is then tapped. Each tap
 * drops a piece and wears the block down, by shrinking or by a change of picture, until a last tap
 * uses it up.
 */
#include "food_module/process/FDProcessAddButter.h"

#include "engine/core/Random.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchClick.h"

namespace lantern {
namespace {

constexpr int shrinkMode = 0;
constexpr double shrinkStep = 0.15;
constexpr double shakeDistance = 5;
constexpr Vec2 fall{0, -300};
constexpr double fallSeconds = 0.3;
constexpr double lingerSeconds = 0.5;

} // namespace

Ref<FDProcessAddButter> FDProcessAddButter::create()
{
    return make<FDProcessAddButter>();
}

void FDProcessAddButter::readKeys(ProcessPlist& plist)
{
    butterFile_ = plist.file("butterFile");
    butterPosition_ = plist.place("butterPosition");
    // A `begin` of 0 chooses shrinking; another number is the first worn picture.
    currentFrame_ = plist.integer("begin");
    if (currentFrame_ != shrinkMode)
        wornFrames_ = plist.frames("fileFormat");
}

void FDProcessAddButter::bringIn()
{
    block_ = addContainer(butterFile_);
    FDActionHelper::moveInToSceneExponentialOut(block_, butterPosition_, side(),
                                                [this] { awaitDrag(block_, [this] { awaitTaps(); }); });
}

void FDProcessAddButter::awaitTaps()
{
    tips().showClickTip(block_, block_->contentSize().centre());
    auto* tap = block_->attach(FDComponentTouchClick::create());
    tap->onTouchBeganFilter = [](const Touch&) {
        tips().removeClickTip();
        return true;
    };
    tap->onClick = [this](const Touch&) { knock(); };
}

void FDProcessAddButter::knock()
{
    sounds().playSoundWithKey("fourtunecookie_butter_click");
    block_->run(FDActionHelper::createShakeAction(shakeDistance));
    dropPiece();
    wearDown();
}

void FDProcessAddButter::dropPiece()
{
    // Behind the block, so that the piece comes out from under it.
    Sprite* piece = block_->add(Sprite::create(contentFile()), -1);
    piece->setPosition(block_->contentSize().centre());
    piece->run(sequence(together(moveBy(fallSeconds, fall), rotateTo(fallSeconds, randomReal(0, 360))),
                        call([this, piece] { land(piece); })));
}

void FDProcessAddButter::land(Sprite* piece)
{
    if (onAddContent) {
        // The piece is still a child of the block when the hook receives it.
        onAddContent(piece);
        return;
    }
    piece->removeFromParent();
    piece->setPosition(contentPosition());
    scene().addChildToContentLayer(Ref(piece), contentZ, true);
}

void FDProcessAddButter::wearDown()
{
    const bool shrinks = currentFrame_ == shrinkMode;
    // At 0.15 or less another step would bring the scale to zero or below. From scale 1, six taps
    // lead to 0.1 and the seventh uses the block up. With pictures 1 to 3, the fourth tap does.
    if (shrinks ? block_->scaleX() <= shrinkStep : currentFrame_ > wornFrames_.end)
        useUp();
    else if (shrinks)
        block_->setScale(block_->scaleX() - shrinkStep);
    else
        block_->setPicture(numbered(wornFrames_.format, currentFrame_++));
}

void FDProcessAddButter::useUp()
{
    block_->component(FDComponentTouchClick::componentName)->setEnabled(false);
    // The block is only made clear, because the last piece is still falling as its child. The wait
    // of 0.5 seconds outlasts the fall of 0.3.
    block_->setOpacity(0);
    block_->run(after(lingerSeconds, [this] { leave(block_); }));
}

} // namespace lantern
