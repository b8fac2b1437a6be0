/*
 * Gives a test its own engine state for as long as a Sandbox lives. The constructor makes a
 * temporary folder, puts the profile in it and hooks into the log, the audio and the address
 * opener, whose reports are appended to the public vectors. The destructor resets the shared
 * engine objects, gives the log back to the earlier sink and deletes the folder last.
 */
#include "support/Sandbox.h"

#include "engine/core/Address.h"
#include "engine/core/Application.h"
#include "engine/core/Build.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/DataManager.h"

#include <cstdlib>
#include <filesystem>

namespace lantern {
namespace {

// The static is initialised on the first call only, so later sizes have no effect. The renderer is
// checked on every call and started again if it is not running.
void openSurfaceOnce(Size size)
{
    // Never closed: that would unload the graphics driver, and what it still holds would be reported as leaked.
    [[maybe_unused]] static const Surface* const surface = Surface::openOffscreen(size).release();
    if (!renderer().isStarted() && !renderer().start())
        stopWithError("The renderer does not start");
}

std::string makeTemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "lantern-XXXXXX";
    // mkdtemp replaces the six X in the string itself, so afterwards the path holds the real name.
    if (!mkdtemp(path.data()))
        stopWithError("Cannot create " + path);
    return path + "/";
}

} // namespace

Sandbox::Sandbox(Size surfaceSize, std::uint64_t seed) : folder_(makeTemporaryFolder())
{
    openSurfaceOnce(surfaceSize);
    seedRandom(seed);
    files().setWritableFolder(folder_ + "profile");
    outerSink_ = setLogSink([this](LogLevel level, std::string_view line) { record(level, line); });
    audio().onPlay = [this](const PlayedSound& sound) { sounds.push_back(sound); };
    setAddressOpener([this](const std::string& address) { openedAddresses.push_back(address); });
}

Sandbox::~Sandbox()
{
    director().shutDown();
    input().setAccelerometerEnabled(false);
    textures().dropUnused();
    audio().shutDown();
    // The hooks capture this sandbox and must not stay behind when it is gone.
    audio().onPlay = nullptr;
    DataManager::getInstance().clear();
    launchSettings() = {};
    files().setAssetRoot(builtAssetsFolder());
    files().setSearchPaths({});
    files().setWritableFolder({});
    setAddressOpener({});
    // Given back only now, so that lines logged during the steps above are still recorded.
    setLogSink(outerSink_);
    removeFolder();
}

void Sandbox::removeFolder() const
{
    // With an error code remove_all reports a file system error instead of throwing, which would
    // end the program when called from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Sandbox::record(LogLevel level, std::string_view line)
{
    log.emplace_back(line);
    if (level == LogLevel::error)
        errors.emplace_back(line);
    // Called after the line is stored, so a listener already finds it in the log.
    onLog(level, line);
}

} // namespace lantern
