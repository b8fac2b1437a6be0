/*
 * Checks that the tuning values are read from a plist and that a missing value or file ends the
 * program. Each case writes its own tuning.plist through readFrom() and builds a manager from it.
 */
#include "food_module/services/FDConfigManager.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>

namespace lantern {
namespace {

FDConfigManager readFrom(const std::string& entries)
{
    files().write("tuning.plist", "<plist><dict>" + entries + "</dict></plist>");
    return FDConfigManager(files().writablePath("tuning.plist"));
}

// Mixes real, integer and string values, which must all be read as numbers, and adds a `spare` key
// that must do no harm.
const std::string allButFade = "<key>move_duration</key><real>0.5</real>"
                               "<key>pour_duration</key><integer>2</integer>"
                               "<key>mix_distance_interval</key><string>300</string>"
                               "<key>mix_time_interval</key><real>4</real>"
                               "<key>mix_duration</key><real>5</real>"
                               "<key>spare</key><true/>";

TEST(FDConfigManagerTest, ReadsNumbersOfEveryKind)
{
    const FDConfigManager values = readFrom(allButFade + "<key>fade_duration</key><real>6</real>");
    EXPECT_EQ((std::vector{values.getMoveDuration(), values.getPourDuration(), values.getMixDistanceInterval(),
                           values.getMixTimeInterval(), values.getMixDuration(), values.getFadeDuration()}),
              (std::vector{0.5, 2.0, 300.0, 4.0, 5.0, 6.0}));
}

TEST(FDConfigManagerTest, StopsTheGameNamingWhatIsMissing)
{
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(readFrom(allButFade), "fade_duration");
    EXPECT_DEATH(FDConfigManager("absent.plist"), "absent.plist");
}

} // namespace
} // namespace lantern
