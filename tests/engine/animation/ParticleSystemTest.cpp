/*
 * Builds small property lists as text, lets ParticleSystem read them, and checks particle counts
 * and drawn pixels as time passes. The helpers nest: real() goes into entry(), pair() and burst(),
 * and plist() wraps the result and adds the one picture. stage() writes that to a file and puts
 * the system at (300, 400), the point from which the pixel positions are reckoned. Damaged files
 * go through the same helpers but are created without stage(), under a name of their own.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};

std::string real(double number)
{
    return fmt::format("<real>{}</real>", number);
}

std::string entry(std::string_view key, std::string_view value)
{
    return fmt::format("<key>{}</key>{}", key, value);
}

std::string list(std::string_view key, std::string_view values)
{
    return entry(key, fmt::format("<array>{}</array>", values));
}

std::string pair(std::string_view key, double first, double second)
{
    return list(key, real(first) + real(second));
}

std::string burst(double count, double time = 0)
{
    return "<dict>" + entry("count", real(count)) + entry("time", real(time)) + "</dict>";
}

std::string plist(const std::string& entries)
{
    // Pictures are required, so each test would otherwise have to name them; a test of their
    // absence must write its own list.
    return "<plist><dict>" + list("pictures", "<string>dot.png</string>") + entries + "</dict></plist>";
}

class ParticleSystemTest : public EngineTest {
public:
    ParticleSystemTest() { addPicture("dot.png", Size(8, 8)); }

    ParticleSystem* stage(const std::string& entries)
    {
        addFile("dots.plist", plist(entries));
        auto* system = scene().add(ParticleSystem::create("dots.plist"));
        system->setPosition({300, 400});
        return system;
    }

    // Takes the pixel near the corner as background, so nothing may be drawn there.
    bool isBareAt(Vec2 point) { return pixelAt(point) == pixelAt({1, 1}); }
};

TEST_F(ParticleSystemTest, FlowsAtItsRateForItsDurationUnlessMadeEndless)
{
    const std::string flow = entry("rate", real(100)) + entry("duration", real(0.5));
    auto* brief = stage(flow);
    auto* endless = stage(flow);
    endless->setDuration(ParticleSystem::endless);

    wait(0.9);
    // 100 a second for 0.5 seconds makes 50, none of which has died yet. The endless one settles
    // at 100, as many as are born within a life of one second.
    EXPECT_NEAR(brief->particleCount(), 50, 1);
    EXPECT_FALSE(brief->isFinished());
    wait(1);
    EXPECT_TRUE(brief->isFinished());
    // Finishing alone does not take a system out of the scene; that has to be asked for, as the
    // next test does.
    EXPECT_NE(brief->parent(), nullptr);
    EXPECT_NEAR(endless->particleCount(), 100, 1);
}

TEST_F(ParticleSystemTest, RemovesItselfOnlyAfterItsLastBurstHasDied)
{
    // The later burst is listed first. The three particles of the early one die after a second, so
    // the system stands empty until the second burst at 2 and must not take that for its end.
    const Weak<ParticleSystem> system = stage(list("bursts", burst(7, 2) + burst(3)));
    system->setRemoveWhenFinished(true);
    wait(0.5);
    EXPECT_EQ(system->particleCount(), 3);
    wait(2);
    ASSERT_NE(system.get(), nullptr);
    EXPECT_EQ(system->particleCount(), 7);
    wait(0.6);
    EXPECT_EQ(system.get(), nullptr);
}

TEST_F(ParticleSystemTest, AParticleFliesFallsGrowsAndChangesColour)
{
    // Direction 90 points right. After one of its two seconds the particle is 100 to the right and
    // 200 / 2 = 100 down, at (400, 300). Its size is 10 times 4, midway between 1 and 7, so it
    // reaches 20 to each side: 16 off the centre is covered, 24 is bare. The colour is midway from
    // red to blue.
    stage(list("bursts", burst(1)) + pair("life", 2, 2) + entry("direction", real(90)) + pair("speed", 100, 100) +
          pair("gravity", 0, -200) + pair("size", 10, 10) + pair("sizeOverLife", 1, 7) +
          list("colorOverLife", "<string>#ff0000</string><string>#0000ffff</string>"));
    frames(1);
    wait(1);
    EXPECT_THAT(pixelAt({400, 300}), isAbout({128, 0, 128}));
    EXPECT_FALSE(isBareAt({416, 284}));
    EXPECT_TRUE(isBareAt({424, 300}));
    EXPECT_TRUE(isBareAt({400, 276}));
}

TEST_F(ParticleSystemTest, AReplacedPictureIsDrawnAndMayAddItsLight)
{
    addPicture("red.png", {100, 100}, red);
    addPicture("green.png", {4, 4}, green);
    // Added before the system and so drawn beneath it. Green light on red gives yellow; a green
    // particle that merely covered it would give green.
    scene().add(Sprite::create("red.png"))->setPosition({300, 400});
    stage(list("bursts", burst(1)) + entry("additive", "<true/>"))->setPicture("green.png");
    frames(1);
    EXPECT_THAT(pixelAt({300, 400}), isAbout({255, 255, 0}));
}

TEST_F(ParticleSystemTest, OnlyLooseParticlesStayBehind)
{
    for (const bool loose : {false, true}) {
        auto* system = stage(list("bursts", burst(1)) + entry("loose", loose ? "<true/>" : "<false/>"));
        frames(1);
        system->setPosition({100, 100});
        // A loose particle stays at (300, 400) when its system moves, so the new place is bare;
        // otherwise the particle moves along and the old place is bare.
        EXPECT_EQ(isBareAt({100, 100}), loose);
        EXPECT_NE(isBareAt({300, 400}), loose);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AFloodIsCapped)
{
    // Both sources exceed the limit by themselves, so the cap must hold for their sum.
    auto* system = stage(entry("rate", real(1e6)) + entry("duration", real(-1)) + list("bursts", burst(1e6)));
    frames(3);
    EXPECT_EQ(system->particleCount(), 2000);
}

TEST_F(ParticleSystemTest, AMissingOrDamagedFileGivesOneErrorAndNoParticles)
{
    // Even for a bad file create() answers a system that can be added and changed. Neither setting
    // a picture nor making it endless may bring particles forth.
    const auto checkEmptyButUsable = [this](const std::string& error) {
        auto* system = scene().add(ParticleSystem::create("bad.plist"));
        system->setPicture("dot.png");
        system->setDuration(ParticleSystem::endless);
        frames(10);
        EXPECT_EQ(system->particleCount(), 0);
        expectError(error);
    };
    // Must come before the loop, while no file of this name exists.
    checkEmptyButUsable("bad.plist");

    // Each with the fault that its one error names, in the words used for layouts.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"<plist><dict><key>rate", "the file is not a property list"},
        {"<plist><dict>" + entry("rate", real(50)) + "</dict></plist>", "pictures are missing"},
        {plist(entry("rate", real(1e30))), "rate is too large"},
        {plist(entry("rate", "<string>50</string>")), "rate is not a number"},
        {plist(entry("drag", real(-5))), "drag is negative"},
        {plist(entry("life", "<string>long</string>")), "life is not a list"},
        {plist(list("colors", "<string>#12345g</string>")), "a value in colors is not a colour"},
        {plist(list("bursts", real(3))), "a value in bursts is not a dictionary"},
        {plist(list("bursts", "<dict/>")), "count is missing"},
    };
    for (const auto& [text, fault] : damaged) {
        SCOPED_TRACE(text);
        // Writes the same name again for each fault, so create() has to read the file afresh every
        // time.
        addFile("bad.plist", text);
        checkEmptyButUsable("bad.plist is damaged: " + fault);
    }
}

TEST_F(ParticleSystemTest, ANumberTooNearZeroForADoubleIsRead)
{
    // 5e-324 is the smallest double above zero and 1e-400 falls below it. Conversion functions
    // such as strtod may report a range error for both, which must not be mistaken for a number
    // that is too large.
    auto* system = stage(entry("rate", real(50)) + entry("duration", real(-1)) + entry("drag", "<real>5e-324</real>") +
                         entry("spread", "<real>1e-400</real>"));
    frames(10);
    EXPECT_GT(system->particleCount(), 0);
}

} // namespace
} // namespace lantern
