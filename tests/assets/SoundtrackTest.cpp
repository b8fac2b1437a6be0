// The built soundtrack, as the game's own table reader and decoder see it.

#include "engine/audio/Samples.h"
#include "engine/core/Build.h"
#include "framework/CSVParse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace lantern {
namespace {

namespace fs = std::filesystem;

// The exact number of keys in the table: whoever adds or removes a row must change it too.
constexpr int keyCount = 188;

// Keys of the sound table whose files are tested as loops. They must match the table letter for
// letter, odd spellings included, since `loops` looks them up with `at`, which throws on an
// unknown key.
constexpr const char* loopedKeys[] = {"bgm",
                                      "common_add_salt",
                                      "common_spoon_stir",
                                      "fourtunecookie_oven_running",
                                      "fourtunecookie_settime_welldone",
                                      "fourtunecookie_sieve_shake",
                                      "fourtunecookie_water_pour",
                                      "friednoodles_cookednoodles_pour",
                                      "friednoodles_cuttedfood_pour",
                                      "friednoodles_oil_pour",
                                      "friednoodles_switch_open",
                                      "friednoodles_water_boiled",
                                      "friednoodles_water_pour",
                                      "friedrice_blackpepper_shake",
                                      "friedrice_cleanedrice_pour",
                                      "friedrice_cookedrice_pour",
                                      "friedrice_foodoptions_shake",
                                      "friedrice_oil_pour",
                                      "friedrice_ricecleaner_pourwater",
                                      "friedrice_riceoven_runing",
                                      "friedrice_stirredegg_pour",
                                      "friedrice_tap_water",
                                      "friedrice_water_pour",
                                      "option_streetbackgroundsounds",
                                      "sweetandsourchicken_bigbowl_shake",
                                      "sweetandsourchicken_ingredients_pour",
                                      "sweetandsourchicken_oil_pour"};

constexpr const char* loopedByName[] = {"Slurps Thru Straw", "Liquid mixing", "Frying food",
                                        "Rolling pin",       "Pour flour",    "Pour sugar",
                                        "Pour soy sauce",    "Pour vinegar",  "Squeeze ketchup"};

constexpr const char* playedOnceByName[] = {"loading",      "eat or serve",
                                            "Firework 1",   "Firework 2",
                                            "Firework 3",   "Children laugh yeah",
                                            "Click button", "Coin toss into piggy bank",
                                            "Good",         "Great",
                                            "Fabulous",     "Good job",
                                            "Nice",         "Great choice",
                                            "Hello",        "Hi",
                                            "Hi 2",         "Not bad",
                                            "Thank you",    "Creative",
                                            "Bread fall",   "Shake sprinkles"};

/// The left channel, from -1 to 1; empty if the file cannot be decoded.
std::vector<float> waveOf(const fs::path& file)
{
    // A file that fails to decode yields an empty wave, which the tests catch by its peak of 0 or
    // by its length.
    const Samples samples = decodeSound(file).value_or(Samples{});
    std::vector<float> wave(samples.values.size() / Samples::channels);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The channels are interleaved, so the index jumps over the others to the next left value.
        // Dividing by 32768 turns 16384 into 0.5 and -32768 into -1.
        wave[i] = static_cast<float>(samples.values[i * Samples::channels]) / 32768;
    }
    return wave;
}

float peak(std::span<const float> wave)
{
    float highest = 0;
    for (const float value : wave) {
        highest = std::max(highest, std::abs(value));
    }
    return highest;
}

float largestStep(std::span<const float> wave)
{
    float largest = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        largest = std::max(largest, std::abs(wave[i] - wave[i - 1]));
    }
    return largest;
}

/// In dB; near -120 for silence.
double loudness(std::span<const float> wave)
{
    double power = 0;
    for (const float value : wave) {
        power += value * value;
    }
    // The mean square in dB: a constant 0.1 gives 0.01 and so -20. The tiny addend keeps the
    // logarithm finite for silence. An empty wave would divide 0 by 0, so callers check the length
    // first.
    return 10 * std::log10(power / static_cast<double>(wave.size()) + 1e-12);
}

class SoundtrackTest : public testing::Test {
protected:
    /// 5 ms.
    static constexpr std::size_t besideSeam = Samples::rate / 200;

    // Uses EXPECT, as gtest's ASSERT returns from the function and does not compile in a
    // constructor.
    SoundtrackTest()
    {
        const fs::path assets = builtAssetsFolder();
        const CSVParse table = CSVParse::create((assets / "config/sound.csv").string());
        for (int row = 1; row < table.getRows(); ++row) {
            const std::string key = table.getDatas(row, "key");
            // `emplace` keeps the first entry and returns false for a repeated key, which fails
            // the test.
            EXPECT_TRUE(byKey.emplace(key, assets / table.getDatas(row, "sound_file")).second) << "twice: " << key;
        }
        for (const auto& entry : fs::recursive_directory_iterator(assets / "sound")) {
            if (entry.is_regular_file()) {
                // Files are known by their stem, so two of the same name clash even in different
                // folders or with different extensions.
                EXPECT_TRUE(byName.emplace(entry.path().stem(), entry.path()).second) << "twice: " << entry.path();
            }
        }
    }

    // A set, so a file that several keys share is tested once.
    std::set<fs::path> loops() const
    {
        std::set<fs::path> files;
        for (const char* key : loopedKeys) {
            files.insert(byKey.at(key));
        }
        for (const char* name : loopedByName) {
            files.insert(byName.at(name));
        }
        return files;
    }

    std::map<std::string, fs::path> byKey;
    std::map<std::string, fs::path> byName;
};

TEST_F(SoundtrackTest, EveryKeyAndEveryNameHasItsFile)
{
    EXPECT_EQ(byKey.size(), keyCount);
    for (const auto& [key, file] : byKey) {
        EXPECT_TRUE(fs::is_regular_file(file)) << key;
    }
    for (const char* name : playedOnceByName) {
        EXPECT_TRUE(byName.contains(name)) << name;
    }
}

TEST_F(SoundtrackTest, EveryFileDecodesAndIsNeitherSilentNorClipped)
{
    // An empty map would let the loop pass without testing anything. The map holds the files found
    // on disk, so those that no row of the table names are decoded too.
    ASSERT_FALSE(byName.empty());
    for (const auto& [name, file] : byName) {
        const float level = peak(waveOf(file));
        // In 16-bit values, the peak must lie between about 1638 and 29491.
        EXPECT_GT(level, 0.05F) << name;
        EXPECT_LT(level, 0.9F) << name;
    }
}

TEST_F(SoundtrackTest, NoLoopJumpsAtItsSeam)
{
    for (const fs::path& file : loops()) {
        const std::vector<float> wave = waveOf(file);
        ASSERT_GT(wave.size(), besideSeam) << file;
        const std::span all(wave);
        // When the loop repeats, the first sample follows the last. That step may be as large as
        // the largest one in the 5 ms at either end: if neighbours there differ by up to 0.02, a
        // jump of 0.015 passes and one of 0.05 fails.
        const float ordinaryStep = std::max(largestStep(all.first(besideSeam)), largestStep(all.last(besideSeam)));
        // Ends that are almost flat would otherwise allow hardly any step at all.
        constexpr float inaudible = 0.0005F;
        EXPECT_LE(std::abs(wave.front() - wave.back()), std::max(ordinaryStep, inaudible)) << file;
    }
}

// A sound that dies away and starts afresh at its seam is heard to stop and start again, each time round.
TEST_F(SoundtrackTest, NoLoopGetsLouderOrQuieterAtItsSeamThanItDoesWithin)
{
    constexpr std::size_t window = Samples::rate / 50;
    constexpr double allowance = 3;
    for (const fs::path& file : loops()) {
        const std::vector<float> wave = waveOf(file);
        ASSERT_GT(wave.size(), 2 * window) << file;
        const std::span all(wave);
        double largestChange = 0;
        // Compares neighbouring windows of 20 ms and moves on by a quarter of one. With windows of
        // 1000 samples the first pair covers 0 to 1999, the next 250 to 2249.
        for (std::size_t end = 2 * window; end <= wave.size(); end += window / 4) {
            const double change =
                loudness(all.subspan(end - window, window)) - loudness(all.subspan(end - 2 * window, window));
            largestChange = std::max(largestChange, std::abs(change));
        }
        // The end of the wave plays just before its start, so these two windows are neighbours as
        // well. A sound that changes by up to 6 dB within may change by 9 dB here.
        const double atSeam = loudness(all.first(window)) - loudness(all.last(window));
        EXPECT_LE(std::abs(atSeam), largestChange + allowance) << file;
    }
}

// The coder pads a file with silence at both ends; left in, it would be a hiccup in sounds that never pause.
TEST_F(SoundtrackTest, SteadyLoopsHaveNoGapAtTheirSeam)
{
    // Silence at both ends would pass the two tests above, as it neither jumps nor changes in
    // loudness. These sounds run on evenly, so each end must be loud enough by itself.
    for (const char* key : {"friedrice_tap_water", "friednoodles_water_boiled", "option_streetbackgroundsounds"}) {
        const std::vector<float> wave = waveOf(byKey.at(key));
        ASSERT_GT(wave.size(), besideSeam) << key;
        EXPECT_GT(peak(std::span(wave).first(besideSeam)), 0.005F) << key;
        EXPECT_GT(peak(std::span(wave).last(besideSeam)), 0.005F) << key;
    }
}

} // namespace
} // namespace lantern
