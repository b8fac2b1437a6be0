/*
 * Fills in the fried rice's dish, set name and voices for the shared table-setting scene, which
 * runs the steps, and leads the way back to the plating scene.
 */
#include "dishes/fried_rice/FRDecoration.h"

#include "dishes/fried_rice/FRTakeRice.h"
#include "food_module/layer/OpenScreen.h"

namespace lantern {

Ref<FRDecoration> FRDecoration::create()
{
    return make<FRDecoration>();
}

FRDecoration::FRDecoration()
    : TableSettingScene({.dish = dishes::friedRice,
                         .setName = "fryRice",
                         .barVoice = "voice_friedrice_selectionbar_",
                         .praiseVoice = "voice_friednoodles_well_done"})
{
    onPreviousScene = opener<FRTakeRice>();
}

} // namespace lantern
