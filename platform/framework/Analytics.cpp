/*
 * Writes the screen name to the debug log first and then hands it to onScreenEvent, through one
 * shared instance.
 */
#include "framework/Analytics.h"

#include "engine/core/Log.h"

namespace lantern {

Analytics& Analytics::getInstance()
{
    static Analytics instance;
    return instance;
}

void Analytics::sendScreenEvent(std::string_view screenName)
{
    logDebug("screen event: {}", screenName);
    onScreenEvent(screenName);
}

} // namespace lantern
