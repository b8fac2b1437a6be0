// What nearly every step scene's source file needs: its base, sprites and actions, the services with their shorthands
// `sounds()`, `tuning()`, `tips()` and `at(x, y)`, and `openScreen`. Components, props and processes are included one
// by one. For .cpp files; a step's header needs only FDBaseScene.h.
#pragma once

#include "engine/action/Actions.h"
#include "engine/core/Numbered.h"
#include "engine/render/Sprite.h"
#include "food_module/layer/FDBaseScene.h"
#include "food_module/layer/OpenScreen.h"
#include "food_module/services/FDActionHelper.h"
#include "food_module/services/FDConfigManager.h"
#include "food_module/services/FDLibraryAdapter.h"
#include "food_module/services/FDSoundManager.h"
#include "food_module/services/FDTipsManager.h"
#include "food_module/services/fdUtils.h"
