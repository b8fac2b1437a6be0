// The base of the game's application object, through which a shell drives the game. The shell fills in the launch
// settings and calls the game's start-up hook, which creates the object. Then it asks for the context attributes, opens
// a Surface that has them, and reports that the launch has finished.
#pragma once

#include "engine/core/Surface.h"

#include <string>

namespace lantern {

/// What the shell tells the game before it starts it. The defaults are those of the shipped game.
struct LaunchSettings {
    /// Open the developer's scene menu in place of the logo.
    bool sceneMenu = false;
    bool adsEnabled = false;
    /// An empty address opens nothing.
    std::string privacyAddress;
    std::string storeAddress;
};

LaunchSettings& launchSettings();

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The one that was created last, or null.
    static Application* current();

    /// Runs before the surface is made; its place is to call Surface::setContextAttributes.
    virtual void initContextAttributes() = 0;
    /// Runs once the surface is there. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

protected:
    /// Gives the director a view of this name onto the open surface.
    static void createView(std::string name);
};

} // namespace lantern
