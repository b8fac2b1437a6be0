#include "dishes/fried_noodles/FDTakeNoodle.h"

#include "dishes/common/Dish.h"
#include "dishes/fried_noodles/FDDecoration.h"
#include "dishes/fried_noodles/FDFryNoodle.h"
#include "food_module/Kitchen.h"

namespace lantern {

bool FDTakeNoodle::init()
{
    onPreviousScene = opener<FDFryNoodle>();
    onNextScene = opener<FDDecoration>();
    return initPlating(dishes::friedNoodles, {.portionSound = "friednoodles_spatula_spoonnoodles",
                                              .praiseFormat = "voice_friednoodles_spatula_spoonnoodles%d",
                                              .hintOffset = {-40, -40},
                                              .hintEnd = at(153, 600)});
}

} // namespace lantern
