/*
 * Passes each dab to a `PaintMask`, which picks the area to paint by the mask's colour at that
 * point.
 */
#include "food_module/node/FDNodeScribblePattern.h"

namespace lantern {

Ref<FDNodeScribblePattern> FDNodeScribblePattern::create(std::string_view maskFile, std::string_view patternFile)
{
    return make<FDNodeScribblePattern>(maskFile, patternFile);
}

bool FDNodeScribblePattern::init(std::string_view maskFile, std::string_view patternFile)
{
    // The mask is loaded first because that creates the painter which the next two lines use.
    mask_.load(maskFile);
    mask_.painter()->useBrush("ui/solid_brush100.png");
    setPartter(patternFile);
    mask_.addTo(*this);
    mainNode = mask_.sprite();
    return true;
}

void FDNodeScribblePattern::setPartter(std::string_view patternFile)
{
    mask_.painter()->useTarget(Sprite::create(patternFile));
}

void FDNodeScribblePattern::paint(Vec2 worldPoint)
{
    if (mask_.takeColorAt(worldPoint))
        mask_.painter()->paint(worldPoint);
}

} // namespace lantern
