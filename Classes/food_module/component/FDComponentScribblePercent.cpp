/*
 * Counts the target's coloured pixels once, at attachment, then counts the canvas in the same way
 * at each timer tick and reports the ratio. Without a target path, or on an owner that is no
 * ScribbleNode, the timer is not started and nothing is reported.
 */
#include "food_module/component/FDComponentScribblePercent.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "framework/painting/ScribbleNode.h"

#include <algorithm>

namespace lantern {
namespace {

int countColoured(const Image& image)
{
    // Black and nearly transparent pixels do not count, in the target or on the canvas.
    const auto counts = [](Color pixel) { return pixel.a > 10 && (pixel.r != 0 || pixel.g != 0 || pixel.b != 0); };
    return static_cast<int>(std::ranges::count_if(image.pixels(), counts));
}

} // namespace

Ref<FDComponentScribblePercent> FDComponentScribblePercent::create()
{
    return make<FDComponentScribblePercent>();
}

void FDComponentScribblePercent::onAttach()
{
    if (scribbleTargetPath_.empty()) {
        logWarning("{} : {}", "onAdd", "waring: must set scirrble target path");
        return;
    }
    scribbleNode_ = dynamic_cast<ScribbleNode*>(owner());
    if (!scribbleNode_)
        return;
    // A picture that fails to load counts as an empty one, with 0 pixels.
    const int count = countColoured(Image::load(scribbleTargetPath_).value_or(Image()));
    startCount_ = isScribbleBrushTypeEraser_ ? count : 0;
    targetCount_ = isScribbleBrushTypeEraser_ ? 0 : count;
    timer_.start(checkDuration_, [this](double) { check(); });
}

void FDComponentScribblePercent::onDetach()
{
    timer_.stop();
    scribbleNode_ = nullptr;
}

void FDComponentScribblePercent::check()
{
    if (!scribbleNode_ || !isEnabled())
        return;
    const int goal = isScribbleBrushTypeEraser_ ? startCount_ : targetCount_;
    if (goal > 0) {
        // A double, so that the divisions below keep their fractions.
        const double now = countColoured(scribbleNode_->getCanvas()->toImage());
        // With a target of 1000 pixels and 250 on the canvas, erasing stands at 0.75 and painting
        // at 0.25.
        percentComplete_ = isScribbleBrushTypeEraser_ ? (startCount_ - now) / startCount_ : now / targetCount_;
    }
    onScribblePercent(percentComplete_);
}

} // namespace lantern
