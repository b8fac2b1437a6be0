#include "screens/PlatedDish.h"

#include "engine/render/TextureCache.h"

namespace lantern {

Ref<Sprite> createPlatedDish(std::string_view file)
{
    textures().evict(file);
    auto dish = Sprite::create(file);
    if (file != fortuneCookiePicture)
        dish->setScale(1.1, 0.6);
    return dish;
}

} // namespace lantern
