/*
 * Gets the textures up front and shares them with a tween, whose fraction of the running time
 * picks the picture.
 */
#include "engine/render/FrameAnimation.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace lantern {

Action frameAnimation(double secondsPerFrame, const std::vector<std::string>& files)
{
    auto frames = std::make_shared<std::vector<Ref<Texture>>>();
    for (const std::string& file : files)
        frames->push_back(textures().get(file));

    const auto count = static_cast<double>(files.size());
    return tween(secondsPerFrame * count, [frames, count](Node& node) -> Change {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        expect(sprite != nullptr, "FrameAnimation", "only a sprite can show frames");
        return [frames, count, sprite](double fraction) {
            // With no frames the clamp below would have an upper bound of -1, under its lower one,
            // which is undefined.
            if (!sprite || frames->empty())
                return;
            // Sums of frame times fall a hair short of the moment at which a picture is due.
            constexpr double tolerance = 1e-6;
            // With 4 files, a fraction of 0.5 gives 2.000001 and so index 2; at 1 the clamp brings
            // 4.000001 down to 3, the last picture.
            const auto index = static_cast<std::size_t>(std::clamp(fraction * count + tolerance, 0.0, count - 1));
            const Ref<Texture>& frame = (*frames)[index];
            if (frame && frame.get() != sprite->texture().get())
                sprite->setTexture(frame);
        };
    });
}

} // namespace lantern
