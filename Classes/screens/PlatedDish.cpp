/*
 * Loads a dish and flattens it, unless its path is exactly the cookie's.
 */
#include "screens/PlatedDish.h"

namespace lantern {

Ref<Sprite> createPlatedDish(std::string_view file)
{
    auto dish = Sprite::create(file);
    // A picture of 200 by 200 becomes 220 wide and 120 high.
    if (file != fortuneCookiePicture)
        dish->setScale(1.1, 0.6);
    return dish;
}

} // namespace lantern
