/*
 * Cuts a row of pieces from right to left, with one tap on the knife for each cut. Both ways of
 * building it fill two parallel lists, the pieces and the lines the knife goes to, with the
 * rightmost first, and `cutIndex_` walks through both. `cut` starts a chain that runs on through
 * action callbacks: the knife moves to the line, waits for a tap, goes down, the pieces slide, and
 * the next round begins. The knife has to be set before `cut`.
 */
#include "food_module/node/FDNodeCutObject.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Numbered.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/services/FDTipsManager.h"
#include "food_module/services/fdUtils.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr Vec2 middleLeft{0, 0.5};
constexpr double lineInset = 10;
constexpr Vec2 firstPieceInRow{150, -2};
constexpr Vec2 rowSpacing{12, 0};
constexpr Vec2 slideAway{20, 0};
constexpr double stepSeconds = 0.3;
constexpr int knifeZ = 10;

} // namespace

Ref<FDNodeCutObject> FDNodeCutObject::create(std::string_view sliceFormat, int first, int last)
{
    return make<FDNodeCutObject>(sliceFormat, first, last);
}

Ref<FDNodeCutObject> FDNodeCutObject::create(std::string_view wholeFile, std::string_view pieceFile, int count)
{
    return make<FDNodeCutObject>(wholeFile, pieceFile, count);
}

bool FDNodeCutObject::init(std::string_view sliceFormat, int first, int last)
{
    // Counting down puts the rightmost piece first. The leftmost picture gets no line, as nothing
    // is left to part it from: pictures 1 to 4 give four slices and three cuts, at the left edges
    // of 4, 3 and 2.
    for (int number = last; number >= first; --number) {
        const std::string file = numbered(sliceFormat, number);
        addSlice(file, number, 0)->setAnchor(middleLeft);
        if (number > first)
            knifePositions_.emplace_back(fdUtils::getImageBoundary(file, ActionDirection::left) + lineInset, 0);
    }
    if (!slices_.empty())
        mainNode = slices_.front();
    return true;
}

bool FDNodeCutObject::init(std::string_view wholeFile, std::string_view pieceFile, int count)
{
    mainNode = add(Sprite::create(wholeFile), 1);
    mainNode->setAnchor(middleLeft);
    for (int index = 0; index < count; ++index) {
        Sprite* piece = addSlice(pieceFile, index, 2);
        piece->setPosition(firstPieceInRow + rowSpacing * index);
        // Read after the piece is placed, since the line is its left edge in the object's space.
        // Here every piece has a line, so three pieces take three cuts, and the whole picture
        // stays where it is.
        knifePositions_.emplace_back(piece->boundingBox().left(), 0);
        mainNode = piece;
    }
    std::ranges::reverse(slices_);
    std::ranges::reverse(knifePositions_);
    return true;
}

Sprite* FDNodeCutObject::addSlice(std::string_view file, int tag, int z)
{
    Sprite* slice = add(Sprite::create(file), z);
    slice->setTag(tag);
    slices_.emplace_back(slice);
    return slice;
}

void FDNodeCutObject::setKnife(std::string_view file, Vec2 anchor)
{
    if (knife_)
        knife_->removeFromParent();
    knife_ = add(Sprite::create(file), knifeZ);
    knife_->setAnchor(anchor);
}

void FDNodeCutObject::setKnife(Sprite* knife, Vec2 anchor)
{
    knife_ = knife;
    fdUtils::changeAnchorPoint(knife, anchor);
    fdUtils::changeNodeParent(knife, this);
}

Vec2 FDNodeCutObject::getKnifePosition(int index) const
{
    return index >= 0 && index < std::ssize(knifePositions_) ? knifePositions_[index] : Vec2{};
}

void FDNodeCutObject::cut()
{
    // Asked before the knife is, so an object without lines finishes even if no knife was set.
    if (cutIndex_ >= knifePositions_.size())
        onCutFinished();
    else if (expect(knife_ != nullptr, "FDNodeCutObject", "a knife must be set before cutting"))
        knife_->run(sequence(moveTo(stepSeconds, knifePositions_[cutIndex_]), call([this] { awaitTap(); })));
}

void FDNodeCutObject::awaitTap()
{
    onKnifeReady();
    auto* tap = knife_->attach(FDComponentTouchClick::create());
    tap->onClick = [this, tap](const Touch&) {
        // A second tap during the stroke would start another chop and advance `cutIndex_` twice.
        // The component itself goes later, in `nextCut`.
        tap->setEnabled(false);
        chop();
    };
}

void FDNodeCutObject::chop()
{
    tips().removeClickTip();
    onCut();
    // Nothing lifts the knife afterwards: the move to the next line, at height 0, does that, and
    // after the last cut it stays down.
    knife_->run(sequence(moveBy(stepSeconds, {0, moveDistance_}), call([this] { slidePiecesAway(); })));
}

void FDNodeCutObject::slidePiecesAway()
{
    // The pieces cut earlier move along too, which keeps the gaps open: after three cuts the first
    // piece has gone 60, the second 40 and the third 20.
    for (std::size_t index = 0; index <= cutIndex_; ++index)
        slices_[index]->run(moveBy(stepSeconds, slideAway));
    run(after(stepSeconds, [this] { nextCut(); }));
}

void FDNodeCutObject::nextCut()
{
    knife_->removeComponent(knife_->component(FDComponentTouchClick::componentName));
    ++cutIndex_;
    cut();
}

} // namespace lantern
