/*
 * Checks the sound layer first with the sandbox's own backend, where empty files will do, and then
 * with SDL's mixer on a driver that needs no hardware. On the device, playEffect answers an id at
 * once, a worker decodes the file, and poll() brings the result in; the tests therefore wait with
 * soon(), which polls as it waits. The last two tests leave playing aside and try the decoder and
 * the cache directly. Tones are made on the spot by the command line encoder lame, which has to be
 * installed.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundCache.h"
#include "engine/core/Geometry.h"
#include "engine/files/Files.h"
#include "framework/RBAudioUtil.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = PlayedSound::Kind;

// Well below 32767, the most a 16-bit sample holds, so encoding has room to overshoot.
constexpr double toneLevel = 10'000;

double toneAt(double seconds)
{
    return toneLevel * std::sin(2 * pi * 440 * seconds);
}

class AudioTest : public EngineTest {
protected:
    // The hint applies to the whole process and would otherwise reach the tests that follow.
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    /// Encodes a tone in mono and answers the file's full path.
    std::string addTone(const std::string& name, double seconds, int rate = Samples::rate)
    {
        std::vector<std::int16_t> wave(std::lround(seconds * rate));
        for (std::size_t i = 0; i < wave.size(); ++i)
            wave[i] = static_cast<std::int16_t>(toneAt(static_cast<double>(i) / rate));
        // Two bytes a sample. The raw file is overwritten by each call, but the encoded one lies
        // beside it under its own name.
        const auto raw = addFile("tone.raw", {reinterpret_cast<const char*>(wave.data()), wave.size() * 2});
        auto path = std::filesystem::path(raw).replace_filename(name).string();
        // The raw data has no header, so -r, the mono mode and the rate in kilohertz tell lame how
        // to read it.
        const auto command =
            fmt::format("lame --quiet -V2 -r -m m -s {} '{}' '{}' 2>/dev/null", rate / 1000.0, raw, path);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path;
    }

    static void useDevice(const char* driver = "dummy")
    {
        // Set before the backend is made, so that the driver is already chosen when the device
        // opens.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        audio().setBackend(deviceBackend());
    }

    /// Polls as the frames would, for up to ten seconds.
    template <typename Done>
    static bool soon(Done done)
    {
        // Asks before the first wait, so a condition already met costs no time; 1000 waits of 10
        // ms make the ten seconds.
        for (int waits = 0; waits < 1000 && !done(); ++waits) {
            SDL_Delay(10);
            audio().poll();
        }
        return done();
    }

    static bool endsSoon(EffectId id)
    {
        return soon([&] { return !audio().isEffectPlaying(id); });
    }

    // -1 asks SDL_mixer for the number of channels in play. Music has a stream of its own and is
    // not among them.
    static int soundingChannels() { return Mix_Playing(-1); }
};

TEST_F(AudioTest, TellsWhatIsPlayedAndWhichLoopsStillSound)
{
    for (const char* name : {"sound/bell", "sound/tap", "sound/wok", "sound/tune"})
        addFile(name, "");
    files().setSearchPaths({"sound"});

    RBAudioUtil::getInstance().playEffect("bell");
    const auto tap = audio().playEffect("tap", true);
    const auto wok = audio().playEffect("wok", true);
    audio().playBackgroundMusic("tune");
    EXPECT_THAT(sandbox.sounds, ElementsAre(PlayedSound{Kind::effect, "bell"}, PlayedSound{Kind::loop, "tap"},
                                            PlayedSound{Kind::loop, "wok"}, PlayedSound{Kind::music, "tune"}));

    audio().stopEffect(tap);
    // Resuming must not revive an effect that was stopped, so only the wok is left.
    audio().resumeEffect(tap);
    EXPECT_THAT(audio().soundingLoops(), ElementsAre("wok"));
    EXPECT_TRUE(audio().isEffectPlaying(wok));
    audio().stopAllEffects();
    EXPECT_TRUE(audio().soundingLoops().empty());
    EXPECT_FALSE(audio().isEffectPlaying(wok));
}

TEST_F(AudioTest, AFileThatCannotBePlayedIsOneErrorHoweverOftenItIsAskedFor)
{
    useDevice();
    addFile("torn.mp3", "not a sound");
    addFile("empty.mp3", "");
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"lost.mp3", "torn.mp3", ""})
            EXPECT_EQ(audio().playEffect(name, true), noEffect);
        audio().playBackgroundMusic("empty.mp3");
    }
    // Two rounds ask for each file twice, yet each is reported once, and as music just as for an
    // effect.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("lost.mp3"), HasSubstr("torn.mp3"), HasSubstr("empty.mp3")));
    EXPECT_TRUE(sandbox.sounds.empty());
    EXPECT_TRUE(audio().soundingLoops().empty());
}

TEST_F(AudioTest, WithoutADevicePlayIsSilentAndMissingFilesAreStillReported)
{
    useDevice("no such driver");
    addFile("tap", "");
    // Without a device the loop still counts as playing, so game code that asks for it behaves as
    // usual.
    EXPECT_TRUE(audio().isEffectPlaying(audio().playEffect("tap", true)));
    audio().playEffect("lost.mp3");
    EXPECT_TRUE(wasLogged("No sound device"));
    expectError("lost.mp3");
}

TEST_F(AudioTest, OnTheDeviceAnEffectEndsALoopGoesOnAndAnOldIdTouchesNothing)
{
    useDevice();
    addTone("tick.mp3", 0.1);
    audio().playBackgroundMusic("tick.mp3");
    audio().playBackgroundMusic("tick.mp3");
    const auto loop = audio().playEffect("tick.mp3", true);
    const auto once = audio().playEffect("tick.mp3");
    EXPECT_TRUE(endsSoon(once));
    EXPECT_TRUE(audio().isEffectPlaying(loop));

    // May get the very channel that the finished effect has left. Stopping the old id must not
    // silence it, so an id has to mean one playing and not a channel.
    const auto heir = audio().playEffect("tick.mp3", true);
    audio().stopEffect(once);
    audio().stopEffect(loop);
    EXPECT_TRUE(audio().isEffectPlaying(heir));
    EXPECT_FALSE(audio().isEffectPlaying(loop));
}

TEST_F(AudioTest, AFlurryOfTapsTakesTheOldestEffectsChannelAndSparesTheLoop)
{
    useDevice();
    addTone("long.mp3", 5);
    const auto loop = audio().playEffect("long.mp3", true);
    // Once the loop sounds, its samples are there and the effects below can start at once, which
    // is what fills the channels.
    ASSERT_TRUE(soon([] { return soundingChannels() == 1; }));
    const auto first = audio().playEffect("long.mp3");
    EffectId last = noEffect;
    // With five seconds to play, the first effect can hardly have ended by itself; it must have
    // given up its channel. The loop is older still but is spared.
    for (int tap = 0; tap < 100; ++tap)
        last = audio().playEffect("long.mp3");

    EXPECT_TRUE(audio().isEffectPlaying(loop));
    EXPECT_FALSE(audio().isEffectPlaying(first));
    EXPECT_TRUE(audio().isEffectPlaying(last));
}

TEST_F(AudioTest, AnEffectPlaysOnceTheWorkerHasDecodedItAndCountsAsPlayingMeanwhile)
{
    useDevice();
    addTone("long.mp3", 2);
    const auto loop = audio().playEffect("long.mp3", true);
    // Nothing has polled yet, so no channel is in use, although the loop already counts as playing
    // and is on record.
    EXPECT_EQ(soundingChannels(), 0);
    EXPECT_TRUE(audio().isEffectPlaying(loop));
    EXPECT_THAT(sandbox.sounds, ElementsAre(PlayedSound{Kind::loop, "long.mp3"}));

    EXPECT_TRUE(soon([] { return soundingChannels() == 1; }));
    EXPECT_TRUE(audio().isEffectPlaying(loop));
    // Now it is kept, and the next one starts at once.
    const auto again = audio().playEffect("long.mp3");
    EXPECT_EQ(soundingChannels(), 2);
    EXPECT_TRUE(endsSoon(again));
}

TEST_F(AudioTest, AnEffectStoppedBeforeItsSamplesArriveNeverSounds)
{
    useDevice();
    addTone("long.mp3", 2);
    addTone("other.mp3", 2);
    addTone("tick.mp3", 0.1);
    const auto stopped = audio().playEffect("long.mp3", true);
    // Waits for the same file as the first. Stopping one id must not cancel the other.
    const auto twin = audio().playEffect("long.mp3", true);
    const auto other = audio().playEffect("other.mp3", true);
    audio().stopEffect(stopped);
    EXPECT_FALSE(audio().isEffectPlaying(stopped));
    EXPECT_TRUE(audio().isEffectPlaying(twin));
    audio().stopAllEffects();
    EXPECT_FALSE(audio().isEffectPlaying(other));

    // The worker takes the files in turn, so once the tick has played the loops' samples are in.
    EXPECT_TRUE(endsSoon(audio().playEffect("tick.mp3")));
    audio().poll();
    EXPECT_EQ(soundingChannels(), 0);
    for (const EffectId id : {stopped, twin, other})
        EXPECT_FALSE(audio().isEffectPlaying(id));
    EXPECT_TRUE(audio().soundingLoops().empty());
}

TEST_F(AudioTest, DamageThatOnlyTheWholeDecodeFindsIsOneErrorAndEndsTheEffect)
{
    useDevice();
    const auto path = addTone("whole.mp3", 1);
    // The first 3000 bytes still begin like a sound, so playEffect accepts the file and answers an
    // id; the damage shows only when the worker reaches the cut.
    addFile("cut.mp3", files().read(path).value().substr(0, 3000));
    ASSERT_TRUE(beginsAsSound(files().fullPath("cut.mp3")));

    const auto loop = audio().playEffect("cut.mp3", true);
    ASSERT_NE(loop, noEffect);
    EXPECT_TRUE(endsSoon(loop));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cut.mp3: the sound is damaged")));
    EXPECT_TRUE(audio().soundingLoops().empty());
    // By now the file is known to be bad and is refused at once, without a second error.
    EXPECT_EQ(audio().playEffect("cut.mp3"), noEffect);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(AudioTest, DecodingGivesBackTheWaveWithoutPaddingAtAnyRate)
{
    for (const int rate : {Samples::rate, 32'000, 22'050}) {
        SCOPED_TRACE(rate);
        const auto samples = decodeSound(addTone("tone.mp3", 0.5, rate));
        ASSERT_TRUE(samples);
        // MP3 is coded in blocks of about 26 ms, so encoders pad the ends. Padding left in would
        // far exceed this margin of 0.1 ms.
        EXPECT_NEAR(samples->seconds(), 0.5, 0.0001);

        double worstMiss = 0;
        for (std::size_t i = 1000; i < 2000; ++i) {
            // The values of the channels alternate, so with two channels the values 1000 and 1001
            // both belong to frame 500.
            const std::size_t frame = i / Samples::channels;
            const double wanted = toneAt(static_cast<double>(frame) / Samples::rate);
            worstMiss = std::max(worstMiss, std::abs(samples->values.at(i) - wanted));
        }
        // The tone changes by up to 27.6 million a second, so a shift of less than 0.04 ms already
        // misses by the 1000 allowed. Resampling must keep both time and pitch.
        EXPECT_LT(worstMiss, toneLevel / 10);
    }
}

TEST_F(AudioTest, TheCacheDropsWhatWasUsedLongestAgoButNeverWhatPlays)
{
    const std::size_t oneSound = decodeSound(addTone("a.mp3", 0.2))->bytes();
    SoundCache cache(3 * oneSound);
    // Held by a shared pointer, as a sound in play would be; the weak pointers below only watch
    // what the cache keeps.
    const auto playing = cache.get(files().fullPath("a.mp3"));
    const std::weak_ptr usedAgain = cache.get(addTone("b.mp3", 0.2));
    const std::weak_ptr forgotten = cache.get(addTone("c.mp3", 0.2));
    // Makes b more recent than c. The fourth sound exceeds the room for three; a is the oldest but
    // in use, so c has to go.
    cache.get(files().fullPath("b.mp3"));
    cache.get(addTone("d.mp3", 0.2));

    EXPECT_EQ(cache.bytes(), 3 * oneSound);
    EXPECT_TRUE(forgotten.expired());
    EXPECT_FALSE(usedAgain.expired());
    // The same object as before, so a was kept and not decoded again.
    EXPECT_EQ(cache.get(files().fullPath("a.mp3")), playing);
}

} // namespace
} // namespace lantern
