// The application object: it starts the game up and follows it into the background and back. The start-up hook
// creates the only one, which lives until the process ends.
#pragma once

#include "engine/core/Application.h"

namespace lantern {

class GameApplication : public Application {
public:
    /// What every screen relies on: the search paths, the sound table, the ads and the design area. It needs a view.
    static void prepareForScreens();

    void initContextAttributes() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

} // namespace lantern
