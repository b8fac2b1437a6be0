// A sprite that shows a share of its picture, from the left edge on. It starts at 0 percent and keeps its full size.
#pragma once

#include "engine/render/Sprite.h"

namespace lantern {

class ProgressBar : public Sprite {
public:
    static Ref<ProgressBar> create(std::string_view file);

    double percent() const { return percent_; }
    /// Kept within 0 to 100.
    void setPercent(double percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    double percent_ = 0;
};

} // namespace lantern
