#include "app/StartHook.h"
#include "desktop/Options.h"
#include "desktop/Shell.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <cstdlib>

namespace lantern {
namespace {

void apply(const Options& options)
{
    setLogVerbose(options.verbose);
    logDebug("assets: {}", options.assets);
    files().setAssetRoot(options.assets);
    files().setWritableFolder(options.profile);
    launchSettings() = options.launch;
}

bool play(Size windowSize)
{
    lanternKitchenStart(nullptr);
    Application& application = *Application::current();
    application.initContextAttributes();

    chooseDriverThreads();
    // The click that brings the window to the front is a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const auto surface = Surface::openWindow("Lantern Street Kitchen", windowSize);
    // Otherwise a held key may bring up an input method's menu of accents.
    SDL_StopTextInput();
    if (!renderer().start())
        return false;
    audio().setBackend(deviceBackend());

    const bool launched = application.didFinishLaunching();
    if (launched)
        Shell(application, *surface).run();

    director().shutDown();
    // What the last saves came to is reported here, while the game is still whole, rather than after main has ended.
    files().finishWriting();
    textures().dropUnused();
    audio().shutDown();
    renderer().shutDown();
    return launched;
}

} // namespace
} // namespace lantern

int main(int argc, char** argv)
{
    const lantern::Options options = lantern::readOptions(argc, argv);
    lantern::apply(options);
    const bool played = lantern::play(options.size);
    SDL_Quit();
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
