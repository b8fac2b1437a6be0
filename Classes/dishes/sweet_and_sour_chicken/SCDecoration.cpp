/*
 * Fills in the base scene's settings for this dish, with the table set's name and the keys of its
 * voice sounds, and makes the plating scene the way back.
 */
#include "dishes/sweet_and_sour_chicken/SCDecoration.h"

#include "dishes/sweet_and_sour_chicken/SCTakeChicken.h"
#include "food_module/layer/OpenScreen.h"

namespace lantern {

Ref<SCDecoration> SCDecoration::create()
{
    return make<SCDecoration>();
}

SCDecoration::SCDecoration()
    : TableSettingScene({.dish = dishes::sweetAndSourChicken,
                         .setName = "sweetChicken",
                         .barVoice = "voice_sweetandsourchicken_selectionbar_",
                         .praiseVoice = "voice_sweetandsourchicken_well_done"})
{
    onPreviousScene = opener<SCTakeChicken>();
}

} // namespace lantern
