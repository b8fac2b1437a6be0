/*
 * Draws the left share of a sprite's picture by cutting the source and the target to the same
 * width.
 */
#include "engine/render/ProgressBar.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr double full = 100;

} // namespace

Ref<ProgressBar> ProgressBar::create(std::string_view file)
{
    auto bar = make<ProgressBar>();
    bar->setPicture(file);
    return bar;
}

void ProgressBar::setPercent(double percent)
{
    percent_ = std::clamp(percent, 0.0, full);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state)
{
    if (!texture())
        return;
    const Size size = texture()->size();
    // One rectangle serves as part and target, so the picture is cut, never squeezed: 200 wide at
    // 25 percent shows its left 50.
    const Rect filled{{}, {size.width * percent_ / full, size.height}};
    renderer.drawPicture(*texture(), filled, filled, state);
}

} // namespace lantern
