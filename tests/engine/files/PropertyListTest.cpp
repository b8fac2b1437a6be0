/*
 * Feeds property lists, numbers and points as text to the parsers and checks both what they accept
 * and what they refuse. Files go through readValueMap(), which answers damage with an empty map
 * and one error; the number and point parsers answer with an empty optional.
 */
#include "engine/files/PropertyList.h"

#include "support/EngineTest.h"

#include <cmath>
#include <limits>

namespace lantern {
namespace {

using PropertyListTest = EngineTest;

std::string plistOf(const std::string& entries)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE plist><plist version="1.0"><dict>)" + entries +
           "</dict></plist>";
}

TEST_F(PropertyListTest, ReadsEveryKindOfValueAndConvertsOnRequest)
{
    addFile("salt.plist", plistOf(R"(
        <key>file</key> <string>salt &amp; pepper%d.png</string>
        <!-- a note between entries -->
        <key>side</key> <integer>3</integer>
        <key>time</key> <real>-1.75</real>
        <key>huge</key> <real>1e300</real>
        <key>spelt</key> <string> 12.5 </string>
        <key>place</key> <string>{100, -20.5}</string>
        <key>flags</key> <array><true/><false/></array>
        <key>inner</key> <dict><key>blank</key><string/></dict>)"));
    const auto map = readValueMap("salt.plist");

    // The entity is decoded, while the %d must come through as plain text and not be taken for a
    // format.
    EXPECT_EQ(valueAt(map, "file").asString(), "salt & pepper%d.png");
    EXPECT_FALSE(valueAt(map, "file").isNumber());
    EXPECT_EQ(valueAt(map, "side").asDouble(), 3);
    // Conversion to int drops the fraction towards zero, so -1.75 gives -1 and not -2; a number
    // beyond the range stops at the nearest limit.
    EXPECT_EQ(valueAt(map, "time").asInt(), -1);
    EXPECT_EQ(valueAt(map, "huge").asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(valueAt(map, "spelt").asDouble(), 12.5);
    EXPECT_EQ(parsePoint(valueAt(map, "place").asString()), Vec2(100, -20.5));
    EXPECT_TRUE(valueAt(map, "flags").asList().at(0).asBool());
    EXPECT_FALSE(valueAt(map, "flags").asList().at(1).asBool());
    // An empty string element is still a value, unlike the absent key below.
    EXPECT_FALSE(valueAt(valueAt(map, "inner").asMap(), "blank").isNull());
    EXPECT_TRUE(valueAt(map, "absent").isNull());
}

TEST_F(PropertyListTest, ADamagedFileIsOneErrorAndAnEmptyMap)
{
    // Well-formed but 50,000 levels deep, which could exhaust the stack of a parser that recurses
    // without a limit.
    std::string bottomless;
    for (int level = 0; level < 50'000; ++level)
        bottomless += "<array>";
    for (int level = 0; level < 50'000; ++level)
        bottomless += "</array>";

    for (const std::string& text :
         {std::string(), std::string("<plist><dict><key>a</key><true/>"), std::string("<plist><array/></plist>"),
          plistOf("<key>a</key><true/><key>lonely</key>"), plistOf("<true/><true/>"),
          plistOf("<key>a</key><real>soon</real>"), plistOf("<key>a</key>" + bottomless)}) {
        // The deep text is some 750,000 characters long, so the trace shows just its start.
        SCOPED_TRACE(text.substr(0, 160));
        addFile("bad.plist", text);
        EXPECT_TRUE(readValueMap("bad.plist").empty());
        expectError("bad.plist");
    }
}

TEST(NumberTextTest, ReadsAnyFiniteNumberAndOneTooNearZeroAsTheNearestOrZero)
{
    const std::string manyZeros(400, '0');
    // The size of the result counts, not that of its parts: 1 with 400 zeros is far beyond a
    // double, but with e-500 it is 1e-100.
    const std::vector<std::pair<std::string, double>> numbers{
        {" -12.5e1 ", -125},
        {"5e-324", 5e-324},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"0." + manyZeros + "1", 0},
        {"1e-99999999999999999999", 0},
        {"1" + manyZeros + "e-500", 1e-100},
    };
    for (const auto& [text, number] : numbers) {
        const std::optional<double> read = parseNumber(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, number) << text;
        // -0.0 equals 0, so the comparison above can't see a lost sign.
        EXPECT_EQ(std::signbit(*read), std::signbit(number)) << text;
    }
    for (const std::string& text :
         std::vector<std::string>{"", "1e400", "-1e400", "1" + manyZeros + "e-5", "1e99999999999999999999", "inf",
                                  "nan", "1e", "1 2", "0x10"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(PointTextTest, TakesOnlyTwoFiniteNumbersInBraces)
{
    EXPECT_EQ(parsePoint(" { 1 ,2e1} "), Vec2(1, 20));
    for (const char* text : {"", "{", "{,}", "{1}", "1, 2", "{1, 2", "{1, 2, 3}", "{1x, 2}", "{nan, 2}"})
        EXPECT_FALSE(parsePoint(text)) << text;
}

} // namespace
} // namespace lantern
