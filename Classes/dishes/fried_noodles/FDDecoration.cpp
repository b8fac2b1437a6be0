/*
 * Sets the table for the fried noodles by handing the dish, the set name and the voice keys to the
 * shared table-setting scene, and leads back to the plating.
 */
#include "dishes/fried_noodles/FDDecoration.h"

#include "dishes/fried_noodles/FDTakeNoodle.h"
#include "food_module/layer/OpenScreen.h"

namespace lantern {

Ref<FDDecoration> FDDecoration::create()
{
    return make<FDDecoration>();
}

FDDecoration::FDDecoration()
    : TableSettingScene({.dish = dishes::friedNoodles,
                         .setName = "fryNoodle",
                         .barVoice = "voice_friednoodles_selectionbar_",
                         .praiseVoice = "voice_friednoodles_well_done"})
{
    onPreviousScene = opener<FDTakeNoodle>();
}

} // namespace lantern
