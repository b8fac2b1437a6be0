// The fixture for tests that need the running engine. Each test is a Player in a Sandbox, with an empty running scene
// of 640 x 960 and an empty asset folder. An error that is logged and not expected fails the test.
//
//     using LidTest = EngineTest;
//
//     TEST_F(LidTest, AnswersATap)
//     {
//         addPicture("lid.png", {100, 40}, {255, 0, 0});
//         auto* lid = scene().add(Button::create("lid.png", onPressed));
//         tap(lid->position());
//         EXPECT_THAT(pixelAt({10, 10}), isAbout({255, 0, 0}));
//     }
#pragma once

#include "engine/scene/Director.h"
#include "support/Matchers.h"
#include "support/Player.h"
#include "support/Sandbox.h"

namespace lantern {

class EngineTest : public testing::Test, public Player {
public:
    EngineTest();
    ~EngineTest() override;

    /// The running scene.
    static Scene& scene() { return *director().runningScene(); }
    /// Runs a new scene that shows the screen, which takes one frame, and hands the screen back.
    template <class T>
    T* runScreen(const Ref<T>& screen)
    {
        runScene(Scene::showing(screen));
        return screen.get();
    }
    /// Up to 768 x 1280. Starts again with an empty scene of that size.
    void setScreenSize(Size size);

    // Assets. Each is found by its name afterwards; the full path comes back.
    std::string addFile(std::string_view name, std::string_view bytes);
    std::string addPicture(std::string_view name, const Image& image);
    std::string addPicture(std::string_view name, Size size, Color color = colors::white);
    /// Links a folder of the game's real assets, or all of them, into the test's asset folder.
    void useBuiltAssets(std::string_view folder = {});

    /// Checks that so many errors containing the text have been logged, and forgives them.
    void expectError(std::string_view text, int times = 1);
    /// Forgives all errors so far.
    std::vector<std::string> takeErrors();
    /// Whether a line of any level has contained the text.
    bool wasLogged(std::string_view text) const;
    /// The files of the sounds that were started since the last call, music included.
    std::vector<std::string> takeSounds();

    Sandbox sandbox;

protected:
    /// Ends the scene while the members of a derived fixture, which its callbacks may use, are still there.
    void TearDown() override;

private:
    void runScene(Ref<Scene> next);
    std::string assetPath(std::string_view name) const;
};

} // namespace lantern
