#include "dishes/fried_rice/FRDecoration.h"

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
}

} // namespace lantern
