/*
 * Stages two small puppets, a layout and a skeleton, from JSON and checks them by part positions,
 * pixels and opacity. Each test writes the file, creates the puppet at (300, 400), plays
 * animations by name and lets time pass. The pictures are plain squares of 100 or 40 in distinct
 * colours, so one pixel tells which part lies on top. The later tests feed the reader broken or
 * unusual files: a broken one must give a single error and an empty puppet that still takes calls.
 */
#include "engine/action/Actions.h"
#include "engine/animation/Layout.h"
#include "engine/animation/PuppetFile.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

// With the layout at (300, 400), the pot covers 260 to 360 by 350 to 450. The fire, centred at
// (310, 360), shows only below the pot's edge, from 340 to 350. A key is a time, a value and
// perhaps an easing, which shapes the stretch leading up to that key.
constexpr auto stove = R"({
  "children": [
    {"type": "sprite", "name": "pot", "file": "red.png", "position": [10, 0], "children": [
      {"type": "sprite", "name": "water", "file": "blue.png", "position": [0, 40], "scale": [0.5, 0.5]},
      {"type": "sprite", "name": "fire", "file": "green.png", "position": [0, -40], "z": -1},
      {"type": "sprite", "name": "lid", "file": "green.png", "visible": false}]},
    {"type": "button", "name": "start", "file": "green.png", "position": [200, 0]}],
  "animations": {"guide": {"duration": 2, "tracks": [
    {"part": "pot", "property": "x", "keys": [[0.5, 0], [1.5, 100], [2, 0, "step"]]},
    {"part": "water", "property": "scaleY", "keys": [[0, 1], [2, 3, "sineIn"]]},
    {"part": "fire", "property": "opacity", "keys": [[0, 1], [2, 0]]}]}}})";

// The hand hangs on the body, 100 to the right of its anchor, so turning the body swings the hand
// round. "rest" has no tracks: whatever "greet" changed must find its own way back.
constexpr auto cook = R"({
  "children": [{"type": "bone", "name": "body", "file": "red.png", "anchor": [0.5, 0.25], "children": [
    {"type": "bone", "name": "hand", "file": "green.png", "position": [100, 0]}]}],
  "animations": {
    "greet": {"duration": 1, "loop": true, "blend": 0.5, "tracks": [
      {"part": "body", "property": "rotation", "keys": [[0, 90]]},
      {"part": "hand", "property": "picture", "keys": [[0.5, "blue.png"]]}]},
    "rest": {"duration": 0, "blend": 0.5}}})";

class PuppetTest : public EngineTest {
public:
    PuppetTest()
    {
        addPicture("red.png", {100, 100}, red);
        addPicture("green.png", {40, 40}, green);
        addPicture("blue.png", {40, 40}, blue);
    }

    template <class T>
    T* stage(std::string_view text)
    {
        // Each call overwrites the same file, which suits tests that stage one puppet.
        addFile("puppet", text);
        T* puppet = scene().add(T::create("puppet"));
        puppet->setPosition({300, 400});
        return puppet;
    }
};

TEST_F(PuppetTest, ALayoutPlacesOrdersAndFadesItsParts)
{
    auto* layout = stage<Layout>(stove);
    EXPECT_THAT(layout->part("water")->worldPosition(), isNear({310, 440}));
    EXPECT_THAT(pixelAt({310, 440}), isAbout(blue));
    EXPECT_THAT(pixelAt({310, 400}), isAbout(red)) << "the lid is hidden";
    EXPECT_THAT(pixelAt({310, 360}), isAbout(red)) << "the fire is under the pot";
    // Just below the pot, where the fire beneath it comes into view.
    EXPECT_THAT(pixelAt({310, 345}), isAbout(green));

    int presses = 0;
    layout->part<Button>("start")->onPressed = [&] { ++presses; };
    tap({500, 400});
    EXPECT_EQ(presses, 1);

    // Fading the layout must fade its parts too: the water's pixel ends up like the background.
    layout->run(fadeOut(0.1));
    wait(0.2);
    EXPECT_EQ(pixelAt({310, 440}), pixelAt({5, 5}));
}

TEST_F(PuppetTest, KeysAreEasedAndCountFromTheRestPose)
{
    auto* layout = stage<Layout>(stove);
    layout->play("guide");
    layout->part("pot")->setPosition({10, 77});

    wait(1);
    // At 1 second x is halfway between its keys at 0.5 and 1.5, so 50 is added to the rest
    // position 10.
    EXPECT_THAT(layout->part("pot")->position(), isNear({60, 77})) << "y has no keys and is left alone";
    // Scale keys multiply the rest scale, where position keys add to the rest position.
    EXPECT_NEAR(layout->part("water")->scaleY(), 0.5 * (1 + 2 * ease::sineIn(0.5)), 0.001);
    EXPECT_NEAR(layout->part("fire")->opacity(), 128, 1);
    wait(0.9);
    // "step" holds the old value until the key's own time: at 1.9 seconds x is still 10 + 100 and
    // drops only at 2.
    EXPECT_NEAR(layout->part("pot")->position().x, 110, 0.01);
}

TEST_F(PuppetTest, AnAnimationHoldsItsLastPoseOrLoops)
{
    auto* layout = stage<Layout>(stove);
    layout->play("guide");
    wait(3);
    EXPECT_EQ(layout->part("fire")->opacity(), 0);

    layout->play("guide", Repeat::forever);
    // No frame has passed since play(), so it must set the first pose itself.
    EXPECT_EQ(layout->part("fire")->opacity(), 255);
    wait(3);
    // Three seconds into a two-second loop is 1 second into the second pass, halfway through the
    // fade.
    EXPECT_NEAR(layout->part("fire")->opacity(), 128, 1);
}

TEST_F(PuppetTest, AnAnimatedPartMayBeRemoved)
{
    auto* layout = stage<Layout>(stove);
    layout->play("guide");
    const Weak<Node> water = layout->part("water");
    // The animation still has a track for the water. The layout must neither keep the part alive
    // nor touch it once it is gone, and the tracks of the other parts must run on.
    water->removeFromParent();
    wait(1);
    layout->play("guide");
    wait(2);
    EXPECT_EQ(water.get(), nullptr);
    EXPECT_EQ(layout->part("fire")->opacity(), 0);
}

TEST_F(PuppetTest, ASkeletonsBoxEnclosesItsPicturesAroundItsOrigin)
{
    auto* skeleton = stage<Skeleton>(cook);
    // The body spans 250 to 350 across and, a quarter of it below the anchor, 375 to 475 in
    // height. The hand reaches from 380 to 420, so the box is 420 - 250 = 170 wide and 100 high.
    EXPECT_EQ(skeleton->contentSize(), Size(170, 100));
    EXPECT_THAT(skeleton->boundingBox().origin, isNear({250, 375}));

    // A negative width mirrors the skeleton about its origin, not about its box: the body's anchor
    // stays put and the hand goes from 100 on the right to 50 on the left.
    skeleton->setScale(-0.5, 0.5);
    EXPECT_THAT(skeleton->bone("body")->worldPosition(), isNear({300, 400}));
    EXPECT_THAT(pixelAt({250, 400}), isAbout(green));
}

TEST_F(PuppetTest, WhatTheNextAnimationDoesNotMoveMeltsBackToRest)
{
    auto* skeleton = stage<Skeleton>(cook);
    skeleton->play("greet");
    // Turned by 90 degrees, clockwise, the hand points down from (300, 400) to (300, 300). The
    // first pose is there at once, despite the blend of 0.5.
    EXPECT_THAT(pixelAt({300, 300}), isAbout(green));
    // 0.6 into the second pass, past the picture key at 0.5.
    wait(1.6);
    EXPECT_THAT(pixelAt({300, 300}), isAbout(blue));

    // A loop of no duration must still let the blend advance. Halfway through its 0.5 seconds the
    // body has turned from 90 back to 45, and afterwards the hand has its first place and its
    // green picture again.
    skeleton->play("rest", Repeat::forever);
    wait(0.25);
    EXPECT_NEAR(skeleton->bone("body")->rotation(), 45, 0.1);
    wait(0.3);
    EXPECT_THAT(pixelAt({400, 400}), isAbout(green));
}

TEST_F(PuppetTest, ADisplayFollowsItsBoneAndOutlastsPictureKeys)
{
    auto* skeleton = stage<Skeleton>(cook);
    skeleton->play("greet");
    const Ref<Sprite> plate = Sprite::create("red.png");
    plate->setScale(0.1);
    skeleton->bone("hand")->setDisplay(plate);

    // Goes past the picture key at 0.5, which must not bring the bone's own picture back over the
    // plate.
    wait(0.6);
    EXPECT_THAT(pixelAt({300, 300}), isAbout(red));
    // The plate is 10 wide and the hand's picture 40, so 15 beside the centre only the picture
    // would show.
    EXPECT_EQ(pixelAt({315, 300}), pixelAt({5, 5})) << "the bone's own picture is gone";
    skeleton->setOpacity(0);
    EXPECT_EQ(pixelAt({300, 300}), pixelAt({5, 5}));
}

TEST_F(PuppetTest, AnUnknownPartOrAnimationIsReported)
{
    auto* layout = stage<Layout>(stove);
    // An unknown name answers a sprite that can be used, not null, so callers may chain calls
    // without a check.
    layout->part<Sprite>("kettle")->setPicture("red.png");
    layout->part<Sprite>("kettle")->setScale(2);
    expectError("puppet has no part \"kettle\"");
    layout->play("boil");
    expectError("puppet has no animation \"boil\"");
}

std::string withTrack(const std::string& track)
{
    // The only part is "a", which has no picture; tracks that name another part or change a
    // picture are therefore faults.
    return R"({"children": [{"name": "a"}], "animations": {"run": {"duration": 1, "tracks": [)" + track + "]}}}";
}

// Brackets and braces all match, so the depth is the only thing wrong with the text.
std::string nested(int levels)
{
    std::string opening;
    std::string closing;
    for (int level = 0; level < levels; ++level) {
        opening += R"({"children": [)";
        closing += "]}";
    }
    return opening + closing;
}

TEST_F(PuppetTest, AMissingOrDamagedFileGivesOneErrorAndAUsablePuppet)
{
    const auto checkEmptyButUsable = [this](const std::string& error) {
        auto* skeleton = scene().add(Skeleton::create("bad.ExportJson"));
        EXPECT_TRUE(skeleton->children().empty());
        // Some of the damaged files do define "run", yet nothing of them is kept. Neither this
        // call nor the one for the bone may add a second error.
        skeleton->play("run");
        skeleton->bone("hand")->setDisplay(Node::create());
        frames(2);
        expectError(error);
    };
    checkEmptyButUsable("bad.ExportJson");

    // Each with the fault that its one error names. The reader takes only JSON in UTF-8: numbers beyond a double,
    // surrogates without their pair and bytes that are not UTF-8 make the file unreadable.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"", "the file is not JSON"},
        {R"({"children": [{"name": )", "the file is not JSON"},
        {R"({"children": [], "size": [1e400, 1]})", "the file is not JSON"},
        {R"({"children": [{"name": "\ud800"}]})", "the file is not JSON"},
        {"{\"children\": [{\"name\": \"\xc0\xaf\"}]}", "the file is not JSON"},
        {nested(100000), "the file is not JSON"},
        {"[1, 2]", "the file is not a dictionary"},
        {"{}", "children is missing"},
        {R"({"children": [null]})", "a value in children is not a dictionary"},
        {R"({"children": [{"type": "teapot"}]})", "type is unknown"},
        {R"({"children": [{"position": "here"}]})", "position is not a list"},
        {R"({"children": [{"position": [1, "here"]}]})", "a value in position is not a number"},
        {R"({"children": [{"z": 1e300}]})", "z is too large"},
        {R"({"children": [{"opacity": -0.5}]})", "opacity is negative"},
        {withTrack(R"({"part": "b", "property": "x", "keys": [[0, 1]]})"), R"(part "b" is animated but not there)"},
        {withTrack(R"({"part": "a", "property": "taste", "keys": [[0, 1]]})"),
         R"(property is "taste", which is unknown)"},
        {withTrack(R"({"part": "a", "property": "x", "keys": [[1, 1], [0, 1]]})"), "keys are out of order"},
        {withTrack(R"({"part": "a", "property": "x", "keys": [[0]]})"), "a value in a value in keys is missing"},
        {withTrack(R"({"part": "a", "property": "x", "keys": [[0, 1, "wobbly"]]})"),
         R"(a value in a value in keys is "wobbly", which is unknown)"},
        {withTrack(R"({"part": "a", "property": "picture", "keys": [[0, "red.png"]]})"),
         "part has no picture to change"},
    };
    for (const auto& [text, fault] : damaged) {
        // The nested text runs to 1.6 million characters, too many for a failure message.
        SCOPED_TRACE(text.substr(0, 160));
        addFile("bad.ExportJson", text);
        checkEmptyButUsable("bad.ExportJson is damaged: " + fault);
    }
}

TEST_F(PuppetTest, ReadsAnyJsonInUtf8AndTheLastValueOfAKeyGivenTwice)
{
    // Between the values, any white space; numbers too near zero for a double read as the nearest one, or as zero.
    addFile("puppet.csb",
            R"( {"size" :[5e-324, 1e-400],)"
            "\n\t"
            R"("children": [{"type": "sprite", "name": "pan", "name": "wok \"caf\u00e9\" \ud83c\udf5c\/",)"
            R"( "file": "red.png", "position": [1E2, -2.5e-1], "rotation": -0, "z": 3}],)"
            "\r\n"
            R"("animations": {"stir": {"duration": 1}, "boil": {"duration": 3}, "stir": {"duration": 2}}} )");
    // Reads the file without staging a puppet, so the raw numbers can be compared exactly.
    const std::optional<PuppetFile> content = PuppetFile::read("puppet.csb");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->size.width, 5e-324);
    EXPECT_EQ(content->size.height, 0);
    ASSERT_EQ(content->parts.size(), 1U);
    const Node& wok = *content->parts.front();
    EXPECT_EQ(wok.name(), "wok \"caf\xc3\xa9\" \xf0\x9f\x8d\x9c/");
    EXPECT_EQ(wok.position(), Vec2(100, -0.25));
    EXPECT_EQ(wok.z(), 3);
    std::vector<std::pair<std::string, double>> timelines;
    for (const auto& [name, timeline] : content->timelines)
        timelines.emplace_back(name, timeline.duration);
    // The second "stir" replaces the first, and the timelines come in order of their names, not of
    // the file.
    EXPECT_THAT(timelines, testing::ElementsAre(testing::Pair("boil", 3), testing::Pair("stir", 2)));
}

} // namespace
} // namespace lantern
