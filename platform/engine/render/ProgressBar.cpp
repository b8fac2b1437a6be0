#include "engine/render/ProgressBar.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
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
    const Rect filled{{}, {size.width * percent_ / full, size.height}};
    renderer.drawPicture(*texture(), filled, filled, state);
}

Action progressTo(double duration, double percent)
{
    return tween(duration, [percent](Node& node) -> Change {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        if (!expect(bar != nullptr, "ProgressBar", "only a progress bar can progress"))
            return [](double) {};
        return
            [bar, from = bar->percent(), percent](double fraction) { bar->setPercent(blend(from, percent, fraction)); };
    });
}

} // namespace lantern
