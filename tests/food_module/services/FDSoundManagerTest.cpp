/*
 * Checks how sound keys are looked up in a CSV table and how looping effects are tracked. The
 * fixture loads a small table, and the tests compare what was played or is still looping.
 */
#include "food_module/services/FDSoundManager.h"

#include "support/EngineTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FDSoundManagerTest : public EngineTest {
protected:
    FDSoundManagerTest()
    {
        addFile("tap.mp3", "");
        addFile("bell.mp3", "");
        // Rows end in a bare carriage return. "water" has two rows, and tap.mp3 serves both
        // "water" and "rinse".
        addFile("table.csv", "note,sound_file,key\r,tap.mp3,water\r,bell.mp3,water\r,tap.mp3,rinse\r,bell.mp3,ding\r");
        manager.initWithConfigFile("table.csv");
    }

    FDSoundManager manager;
};

// A table that fails to load logs an error and leaves the earlier one in use. "key" is the
// header's own text and must not count as an entry.
TEST_F(FDSoundManagerTest, PlaysAKeysFirstRowAndIsSilentForOtherKeys)
{
    manager.initWithConfigFile("absent.csv");
    expectError("absent.csv");
    manager.playSoundWithKey("water");
    manager.playBgmWithKey("ding");
    manager.playSoundWithKey("key");
    manager.playBgmWithKey("unknown");
    manager.playLoopEffectWithKey("unknown");
    manager.stopLoopEffectWithKey("unknown");
    EXPECT_THAT(sandbox.sounds, ElementsAre(PlayedSound{PlayedSound::Kind::effect, "tap.mp3"},
                                            PlayedSound{PlayedSound::Kind::music, "bell.mp3"}));
}

// "water" and "rinse" both lead to tap.mp3, so three calls give two loops.
TEST_F(FDSoundManagerTest, KeepsOneLoopForEachFile)
{
    manager.playLoopEffectWithKey("water");
    manager.playLoopEffectWithKey("rinse");
    manager.playLoopEffect("bell.mp3");
    EXPECT_THAT(audio().soundingLoops(), ElementsAre("tap.mp3", "bell.mp3"));
    manager.stopLoopEffect("tap.mp3");
    EXPECT_THAT(audio().soundingLoops(), ElementsAre("bell.mp3"));
    manager.stopAllLoopEffect();
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
}

// Stopping all effects must also forget the loop, or the second start would be taken for one
// already sounding. A loop started by file name can be stopped by key.
TEST_F(FDSoundManagerTest, StartsALoopAgainAfterEverythingWasStopped)
{
    manager.playLoopEffect("tap.mp3");
    manager.stopAllEffect();
    manager.playLoopEffect("tap.mp3");
    EXPECT_THAT(audio().soundingLoops(), ElementsAre("tap.mp3"));
    manager.stopLoopEffectWithKey("water");
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
}

} // namespace
} // namespace lantern
