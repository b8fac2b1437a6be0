/*
 * The first call builds the application as a function-local static; later calls only log.
 */
#include "app/StartHook.h"

#include "app/GameApplication.h"
#include "engine/core/Log.h"

void lanternKitchenStart(void* /*environment*/)
{
    lantern::logDebug("main: lanternKitchenStart");
    static lantern::GameApplication application;
}
