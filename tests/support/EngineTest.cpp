/*
 * Sets up a running director over a sandbox for each test and takes it down again. Assets live in
 * a folder inside the sandbox, which tests fill with files of their own or with links to the built
 * ones. Logged lines, errors and sounds collect in the sandbox; the take methods empty what they
 * return, so a test can look at one stretch of time. Errors still there at the end become
 * failures.
 */
#include "support/EngineTest.h"

#include "engine/core/Build.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "framework/RBVisibleRect.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace lantern {
namespace {

namespace fs = std::filesystem;

constexpr Size largestScreen{768, 1280};
constexpr Size usualScreen{640, 960};

// The returned function keeps a view and not a copy, so the text must outlive it. Both callers use
// it up within one expression.
auto containing(std::string_view text)
{
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

EngineTest::EngineTest() : sandbox(largestScreen)
{
    fs::create_directories(assetPath({}));
    files().setAssetRoot(assetPath({}));
    director().setFrameInterval(everyFrame);
    setScreenSize(usualScreen);
}

// Shuts down before it reads the errors, so those logged while the scene ends count as well. The
// sandbox is a member and is still alive here.
EngineTest::~EngineTest()
{
    director().shutDown();
    for (const std::string& error : sandbox.errors)
        ADD_FAILURE() << "An unexpected error was logged: " << error;
}

void EngineTest::TearDown()
{
    director().shutDown();
}

// Any scene and view in use end first, so pointers into the old scene are invalid afterwards.
void EngineTest::setScreenSize(Size size)
{
    director().shutDown();
    director().setView({"test", size});
    // Clears the design offset that an earlier test may have left.
    RBVisibleRect::setupVisibleRect(size.width, size.height);
    renderer().setViewport({0, 0, static_cast<int>(size.width), static_cast<int>(size.height)});
    runScene(Scene::create());
}

void EngineTest::runScene(Ref<Scene> next)
{
    director().replaceScene(std::move(next));
    // The new scene takes over during this frame; without it, scene() could still give the old
    // one.
    frames(1);
}

std::string EngineTest::assetPath(std::string_view name) const
{
    return sandbox.folder() + "assets/" + std::string(name);
}

std::string EngineTest::addFile(std::string_view name, std::string_view bytes)
{
    const fs::path path = assetPath(name);
    fs::create_directories(path.parent_path());
    // It may be a link to a real asset, which must not be written through.
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string EngineTest::addPicture(std::string_view name, const Image& image)
{
    const auto png = image.toPng();
    std::string path = addFile(name, std::string(png.begin(), png.end()));
    // A texture loaded earlier under this name would otherwise hide the new picture.
    textures().evict(name);
    return path;
}

std::string EngineTest::addPicture(std::string_view name, Size size, Color color)
{
    return addPicture(name, Image(static_cast<int>(size.width), static_cast<int>(size.height), color));
}

void EngineTest::useBuiltAssets(std::string_view folder)
{
    const fs::path source = fs::path(builtAssetsFolder()) / folder;
    ASSERT_TRUE(fs::is_directory(source)) << source << " is missing: build the target 'assets'";
    fs::create_directories(assetPath(folder));
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path link = assetPath(folder) / entry.path().lexically_relative(source);
        if (entry.is_directory())
            fs::create_directories(link);
        else if (!fs::exists(link))
            fs::create_symlink(entry.path(), link);
    }
}

void EngineTest::expectError(std::string_view text, int times)
{
    // Matching errors are removed even if their number is wrong, so a mismatch is reported once
    // here and not again by the destructor.
    const auto found = static_cast<int>(std::erase_if(sandbox.errors, containing(text)));
    EXPECT_EQ(found, times) << "errors that contain \"" << text << '"';
}

std::vector<std::string> EngineTest::takeErrors()
{
    return std::exchange(sandbox.errors, {});
}

bool EngineTest::wasLogged(std::string_view text) const
{
    return std::ranges::any_of(sandbox.log, containing(text));
}

std::vector<std::string> EngineTest::takeSounds()
{
    std::vector<std::string> names;
    for (const PlayedSound& sound : std::exchange(sandbox.sounds, {}))
        names.push_back(sound.file);
    return names;
}

} // namespace lantern
