/*
 * Builds the game's options in three steps: defaults, then the command line over them, then checks
 * and values that depend on both. The asset folder is settled first among the last, because the
 * privacy page is looked up inside it. A bad option or a missing asset folder ends the program
 * here, so the caller gets only options that passed.
 */
#include "desktop/Options.h"

#include "engine/core/Build.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <filesystem>
#include <optional>

namespace lantern {
namespace {

namespace fs = std::filesystem;

constexpr const char* privacyPage = "privacy.html";
constexpr const char* controls = R"(Controls:
  mouse or touch screen       a finger
  hold Left or Right          tilt
  hold Space                  shake
  Esc                         the back key)";

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

std::string userDataFolder()
{
    const SdlText folder(SDL_GetPrefPath("", "lantern-kitchen"), SDL_free);
    if (!folder)
        logWarning("There is no folder for the profile, so nothing is kept after this run ({})", SDL_GetError());
    return folder ? folder.get() : "";
}

std::string fileAddress(const std::string& path)
{
    std::string address = "file://";
    for (const char letter : path) {
        // Plain char may be negative, which isalnum must not be given.
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = std::isalnum(byte) || std::string_view("/-._~").find(letter) != std::string_view::npos;
        // Each byte is escaped by itself, so a space becomes %20 and an é in UTF-8 becomes %C3%A9.
        address += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return address;
}

std::string absolute(const std::string& path)
{
    // Passing an error code keeps the call from throwing; on failure the path comes back empty.
    std::error_code ignored;
    return fs::absolute(path, ignored);
}

bool exists(const std::string& folder, const char* name)
{
    // A folder that can't be examined counts as one without the file, rather than throwing.
    std::error_code ignored;
    return fs::exists(fs::path(folder) / name, ignored);
}

/// Those that were installed with this program, or else those of the build.
std::string usualAssets()
{
    const SdlText programFolder(SDL_GetBasePath(), SDL_free);
    // SDL may not know the program's folder and then returns null, which also leads to the build's
    // assets.
    if (programFolder && exists(programFolder.get(), LANTERN_WAY_TO_ASSETS))
        return (fs::path(programFolder.get()) / LANTERN_WAY_TO_ASSETS).lexically_normal();
    return std::string(builtAssetsFolder());
}

void parse(CLI::App& line, int argc, char** argv)
{
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it has to
        // be caught first, or --help would be reported as an error. The exit call prints the text
        // and gives the exit code.
        std::exit(line.exit(helpOrVersion));
    } catch (const CLI::ParseError& error) {
        stopWithError(fmt::format("{} (see --help)", error.what()));
    }
}

} // namespace

Options readOptions(int argc, char** argv)
{
    // The parser writes straight into these fields and leaves those alone whose option isn't
    // given, so a default must be in place before parsing.
    Options options{.assets = usualAssets()};
    std::optional<std::string> size;
    std::optional<std::string> privacyAddress;

    CLI::App line("Lantern Street Kitchen, a cooking game for children.", "lantern-kitchen");
    line.footer(controls);
    line.set_version_flag("--version", fmt::format("Lantern Street Kitchen {}", programVersion()));
    line.add_option("--size", size, "The window's size; by default it fits the desktop")->type_name("WxH");
    line.add_option("--profile", options.profile, "Where settings and pictures are kept")->type_name("DIR");
    line.add_option("--assets", options.assets, "Where the game's pictures and sounds are")->type_name("DIR");
    line.add_flag("--verbose", options.verbose, "Log the developer's lines too");
    line.add_flag("--scene-menu", options.launch.sceneMenu, "Start in the developer's list of scenes");
    line.add_flag("--ads", options.launch.adsEnabled, "Run the ad flow; this build has no ad to show");
    line.add_option("--privacy-address", privacyAddress, "What the privacy button opens")->type_name("URL");
    line.add_option("--store-address", options.launch.storeAddress, "What rating the game opens")->type_name("URL");
    parse(line, argc, argv);

    if (size)
        options.size = Surface::sizeFromOption(*size);
    options.assets = absolute(options.assets);
    if (!exists(options.assets, "config"))
        stopWithError(
            fmt::format("The game's assets are not in {} (./play builds them; see --assets)", options.assets));
    // SDL creates the user's folder when asked for it, so it is asked only when no profile was
    // named.
    options.profile = options.profile.empty() ? userDataFolder() : absolute(options.profile);
    // An address from the command line wins over the page among the assets; with neither, the
    // setting is left empty.
    if (!privacyAddress && exists(options.assets, privacyPage))
        privacyAddress = fileAddress(fs::path(options.assets) / privacyPage);
    options.launch.privacyAddress = privacyAddress.value_or("");
    return options;
}

} // namespace lantern
