#include "food_module/component/FDComponentScribblePercent.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "framework/painting/ScribbleNode.h"

#include <algorithm>

namespace lantern {
namespace {

double countColoured(const Image& image)
{
    const auto counts = [](Color pixel) { return pixel.a > 10 && (pixel.r != 0 || pixel.g != 0 || pixel.b != 0); };
    return static_cast<double>(std::ranges::count_if(image.pixels(), counts));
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
    if (const auto* painting = dynamic_cast<ScribbleNode*>(owner())) {
        targetCount_ = countColoured(Image::load(scribbleTargetPath_).value_or(Image()));
        timer_.start(checkDuration_, [this, painting](double) { check(*painting); });
    }
}

void FDComponentScribblePercent::check(const ScribbleNode& painting)
{
    if (!isEnabled())
        return;
    if (targetCount_ > 0) {
        const double share = countColoured(painting.getCanvas()->toImage()) / targetCount_;
        percentComplete_ = isScribbleBrushTypeEraser_ ? 1 - share : share;
    }
    onScribblePercent(percentComplete_);
}

} // namespace lantern
