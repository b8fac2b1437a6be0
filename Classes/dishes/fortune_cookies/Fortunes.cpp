#include "dishes/fortune_cookies/Fortunes.h"

#include "dishes/common/Dish.h"
#include "engine/core/Numbered.h"

namespace lantern {

std::string fortunePicture(int number)
{
    if (number == fortuneCount - 1)
        return freshPicture(dishes::fortuneCookies);
    return numbered("res/fortune cookie_cut/7-1/paper/%d.png", number);
}

} // namespace lantern
