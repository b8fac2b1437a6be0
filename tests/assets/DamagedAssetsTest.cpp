// The real assets, cut short or garbled: each is reported by name, and no scene crashes without it.
#include "assets/BuiltAssets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "food_module/services/FDSoundManager.h"
#include "food_module/services/FDTest.h"
#include "support/GameTest.h"

#include <chrono>
#include <thread>

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string emptied(const std::string& /*bytes*/)
{
    return {};
}

std::string cutShort(const std::string& bytes)
{
    // A text cut at a line's end could still read as a well-formed, shorter one, so three more
    // bytes go: a half that ends in .mp3 then ends in a bare dot.
    std::string half = bytes.substr(0, bytes.size() / 2);
    // Wherever the middle of a text falls, the cut is within a line.
    return half.ends_with('\n') || half.ends_with(".mp3") || half.ends_with('\r') ? half.substr(0, half.size() - 3)
                                                                                  : half;
}

// Overwrites the second quarter and keeps the length and the beginning, so the start of the file
// still looks right. The new bytes follow from their position, which makes each run the same: of
// 400 bytes, 100 to 199 change, and byte 100 becomes 10000 / 7 = 1428, cut to 148.
std::string garbled(const std::string& bytes)
{
    std::string result = bytes;
    for (std::size_t at = bytes.size() / 4; at < bytes.size() / 2; ++at)
        result[at] = static_cast<char>(at * at / 7);
    return result;
}

using Damage = std::string (*)(const std::string&);

class DamagedAssetsTest : public GameTest {
protected:
    void damage(const std::string& name, Damage how)
    {
        // Reads by the path in the build's folder, not by the bare name, so that the damage is
        // done to the built bytes and not to a copy damaged earlier. A file that cannot be read
        // throws here.
        addFile(name, how(files().read(std::string(builtAssetsFolder()) + "/" + name).value()));
    }

    void pokeAround()
    {
        const auto somewhere = [] { return director().visibleSize().at({randomReal(0, 1), randomReal(0, 0.8)}); };
        for (int poke = 0; poke < 12; ++poke) {
            tap(somewhere());
            drag(somewhere(), somewhere());
            shake(0.2);
        }
        director().draw();
    }
};

TEST_F(DamagedAssetsTest, ASoundIsOneErrorThatNamesIt)
{
    const std::string file = "sound/Voice over/Logo Page/title.mp3";
    for (const Damage how : {emptied, cutShort, garbled}) {
        damage(file, how);
        audio().setBackend(deviceBackend());
        sounds().playLoopEffect(file);
        sounds().playSound(file);
        // Damage further on is found by the decoder's worker, and reported by a later frame.
        for (int waits = 0; waits < 1000 && !audio().soundingLoops().empty(); ++waits) {
            // At most 1000 waits of 10 ms, ten seconds in all; they end once the broken loop no
            // longer sounds.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            audio().poll();
        }
        // Two calls asked for the file, yet just one error may come of it.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(DamagedAssetsTest, TheSoundTableIsOneErrorThatNamesIt)
{
    for (const Damage how : {emptied, cutShort, garbled}) {
        damage("config/sound.csv", how);
        FDSoundManager().initWithConfigFile("config/sound.csv");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("config/sound.csv")));
    }
}

struct Kind {
    // Becomes the end of the test's name, so it must be unique and hold letters and digits alone.
    const char* name;
    std::set<std::string> extensions;
    Damage damage;
};

const Kind kinds[] = {
    {"PicturesAndFonts", {".png", ".jpg", ".ttf"}, [](const std::string& bytes) { return bytes.substr(0, 60); }},
    {"LayoutsAndSkeletons", {".csb", ".ExportJson"}, garbled},
    {"ProcessesAndParticles", {".plist"}, cutShort},
};

class DamagedScenesTest : public DamagedAssetsTest, public testing::WithParamInterface<Kind> {};

TEST_P(DamagedScenesTest, EverySceneOpensAndTakesTouches)
{
    std::set<std::string> damaged = builtAssets(GetParam().extensions);
    // Without its tuning values the game stops with a message.
    damaged.erase("config/fdConfig.plist");
    // All files of the kind are damaged together, before the first scene opens.
    for (const std::string& name : damaged)
        damage(name, GetParam().damage);

    for (const FDTest::Row& row : FDTest::rows()) {
        setScreenSize({640, 960});
        runScreen(row.create());
        pokeAround();
    }

    const std::vector<std::string> errors = takeErrors();
    // Without an error the damage never reached a loader, and the loop below would prove nothing.
    EXPECT_FALSE(errors.empty());
    for (const std::string& error : errors) {
        // An error may give the bare name, so a/b.plist is looked for as b.plist. Without a slash,
        // npos + 1 is 0 and the whole name is used.
        const auto isNamed = [&](const std::string& name) {
            return error.find(name.substr(name.rfind('/') + 1)) != std::string::npos;
        };
        EXPECT_TRUE(std::ranges::any_of(damaged, isNamed)) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedScenesTest, testing::ValuesIn(kinds),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace lantern
