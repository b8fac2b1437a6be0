#include "dishes/fried_noodles/FDDecoration.h"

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
}

} // namespace lantern
