/*
 * Plays the processes that add an ingredient to a dish, from their plist to the last animation. A
 * test edits `keys`, calls `start()`, which writes them to process.plist and hands that file to a
 * new process, and then drives the game with drags, taps and waits. Results are read from the
 * noted events, the sounding loops and the children of the step's content layer. Edits to `keys`
 * reach a process only through a later `start()`, so they must come before it. The waits are tuned
 * to the animations, so a change in their timing can break a test.
 */
#include "engine/animation/ParticleSystem.h"
#include "food_module/Kitchen.h"
#include "food_module/PropTest.h"
#include "food_module/process/FDProcessAddButter.h"
#include "food_module/process/FDProcessAddFlour.h"
#include "food_module/process/FDProcessAddMilk.h"
#include "food_module/process/FDProcessAddOil.h"
#include "food_module/process/FDProcessAddPepper.h"
#include "food_module/process/FDProcessAddSalt.h"
#include "food_module/process/FDProcessAddWater.h"

#include <fmt/core.h>

#include <algorithm>

namespace lantern {
namespace {

using Keys = std::map<std::string, std::string>;

// Design coordinates, which at() turns into screen positions. They repeat "{500,200}", "{300,600}"
// and "{200,300}" from allKeys(), so the two places must change together.
constexpr Vec2 rest{500, 200};
constexpr Vec2 spot{300, 600};
constexpr Vec2 dish{200, 300};
// How long dragToSpot() waits before it touches a prop; a touch before the prop has come to rest
// would miss it.
constexpr double arrivalSeconds = 1.6;

/// One plist that serves every process.
Keys allKeys()
{
    Keys keys{{"toPosition", "{300,600}"},
              {"contentFile", "content.png"},
              {"contentPosition", "{200,300}"},
              {"inDirection", "4"},
              {"flowFormat", "frame%d.png"},
              {"fileFormat", "frame%d.png"},
              {"begin", "1"},
              {"end", "2"},
              {"flowFile", "frame1.png"},
              {"dropFile", "frame2.png"},
              {"flowPositionOffset", "{-40,-60}"},
              {"particleFile", "dust.plist"},
              {"pourSoundFile", "Pour sugar.mp3"},
              {"pourSoundFIle", "Pour sugar.mp3"},
              {"pepperHandlePosition", "{50,100}"},
              {"pepperHandleAnchor", "{0,0}"}};
    // A prefix yields two keys: "milk" gives milkFile and milkPosition. As all props share one
    // place, a drag from `rest` finds whichever prop the process shows.
    for (const std::string prop : {"bowl", "flour", "spoon", "milk", "oil", "pepper", "salt", "butter"}) {
        keys[prop + "File"] = "prop.png";
        keys[prop + "Position"] = "{500,200}";
    }
    for (const char* part : {"bowlTopFile", "bowlBottomFile", "bowlWaterFile", "spoonContentFile", "pepperHandleFile"})
        keys[part] = "prop.png";
    return keys;
}

// Holds a running step and this test's own copy of the keys. GoogleTest builds a new fixture for
// each test, so an erased key is back for the next one.
class ProcessTest : public PropTest {
public:
    /// The screen is taller than the design area, so that a forgotten offset shows.
    ProcessTest()
    {
        setScreenSize({640, 1136});
        for (const char* picture : {"content.png", "frame1.png", "frame2.png"})
            addPicture(picture, {100, 100}, blue);
        addPlist("dust.plist", "<key>pictures</key><array><string>prop.png</string></array>");
        step = runBareStep();
    }

    void addPlist(std::string_view name, std::string_view entries)
    {
        addFile(name, fmt::format("<plist><dict>{}</dict></plist>", entries));
    }

    // Writes process.plist anew, replacing what an earlier call wrote, and notes "done" when the
    // process calls back. It returns the concrete type, so a test can still set `onAddContent`
    // before any time is played.
    template <class Process>
    Process* start(const Ref<Process>& process)
    {
        std::string entries;
        for (const auto& [key, text] : keys)
            entries += fmt::format("<key>{}</key><string>{}</string>", key, text);
        addPlist("process.plist", entries);
        step->add(process)->doProcess(step, "process.plist", note("done"));
        return process;
    }

    // Lets go 30 units off the spot on both axes. Later checks still expect things exactly
    // relative to `spot`, so they also prove that the prop settles there by itself.
    void dragToSpot(Vec2 from = rest)
    {
        wait(arrivalSeconds);
        drag(at(from), at(spot) + Vec2{30, 30});
        wait(0.4);
    }

    // Looks at direct children of the content layer only. `props<Node>()` matches all of them,
    // while the default leaves out those that are not sprites. The pointers own nothing and go
    // stale once a child is removed.
    template <class T = Sprite>
    std::vector<T*> props() const
    {
        std::vector<T*> found;
        for (const auto& child : step->contentLayer->children()) {
            if (auto* prop = dynamic_cast<T*>(child.get()))
                found.push_back(prop);
        }
        return found;
    }

    bool isShowing(std::string_view picture) const
    {
        return std::ranges::any_of(props(), [picture](const Sprite* prop) { return prop->pictureFile() == picture; });
    }

    Keys keys = allKeys();
    // Does not own the scene. After leaveScene() it must be set again before start() or props() is
    // used.
    FDBaseScene* step = nullptr;
};

struct Ingredient {
    std::string name;
    Callback<Ref<FDProcessAddBase>()> create;
    /// The key of its sound, unless the plist names the file.
    std::string soundKey;
};

// GoogleTest finds this by its name and signature. PrintToStringParamName() builds the test names
// from it, so ingredient names must be unique and hold nothing but letters, digits and
// underscores.
void PrintTo(const Ingredient& ingredient, std::ostream* out)
{
    *out << ingredient.name;
}

class IngredientTest : public ProcessTest, public testing::WithParamInterface<Ingredient> {
public:
    /// Those that need no tap ignore it.
    void useIt()
    {
        dragToSpot();
        tap(at(spot));
        wait(0.35);
    }
};

// The first check falls in the middle of the pour: one loop sounds and "done" has not come. The
// taps that follow must add neither a second content node nor a second "done".
TEST_P(IngredientTest, GoesIntoTheDishOnceHoweverOftenItIsTappedAndLeaves)
{
    start(GetParam().create());
    useIt();
    const std::string& key = GetParam().soundKey;
    EXPECT_THAT(loops(), ElementsAre(key.empty() ? "Pour sugar.mp3" : soundOf(key)));
    EXPECT_THAT(takeEvents(), IsEmpty());

    // Ends only because tapping lets game time pass; otherwise secondsPlayed() would never reach
    // 9.
    while (secondsPlayed() < 9)
        tap(at(spot));
    EXPECT_THAT(takeEvents(), ElementsAre("done"));
    EXPECT_THAT(loops(), IsEmpty());
    ASSERT_EQ(step->getRegisterNodes().size(), 1U);
    const Node* content = step->getRegisterNodes().front();
    EXPECT_EQ(content->position(), at(dish));
    EXPECT_EQ(content->opacity(), 255);
    // Salt leaves one more node in the content layer besides the content, so 2 are expected there
    // and 1 for the others.
    const std::size_t leftOverDust = GetParam().name == "Salt" ? 1 : 0;
    EXPECT_EQ(props<Node>().size(), 1 + leftOverDust);
}

TEST_P(IngredientTest, TheHookTakesThePlaceOfTheContentPicture)
{
    start(GetParam().create())->onAddContent = note("content");
    useIt();
    wait(4);
    EXPECT_THAT(takeEvents(), ElementsAre("content", "done"));
    EXPECT_FALSE(isShowing("content.png"));
}

// The fixture's own step is left first, so that the objects compared are those made inside the
// lambda. The wait of 5 seconds after leaving gives a forgotten timer or callback the time to show
// itself.
TEST_P(IngredientTest, LeavingTheSceneHalfWayLeavesNoSoundAndNoObjectBehind)
{
    leaveScene();
    expectNothingLeftAlive([this] {
        step = runBareStep();
        start(GetParam().create());
        useIt();
        leaveScene();
        wait(5);
    });
    EXPECT_THAT(loops(), IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Each, IngredientTest,
    testing::Values(Ingredient{"Water", FDProcessAddWater::create, "fourtunecookie_water_pour"},
                    Ingredient{"Flour", FDProcessAddFlour::create, ""},
                    Ingredient{"Milk", FDProcessAddMilk::create, ""}, Ingredient{"Oil", FDProcessAddOil::create, ""},
                    Ingredient{"Pepper", FDProcessAddPepper::create, "friedrice_blackpepper_shake"},
                    Ingredient{"Salt", FDProcessAddSalt::create, "common_add_salt"}),
    testing::PrintToStringParamName());

// Covers a missing key, missing pictures, text that is no number or point, and a direction that is
// not accepted. The error must name the file and the key, and "done" must still come, or the game
// would be stuck at this step.
TEST_F(ProcessTest, AFaultyPlistGivesOneErrorAndLetsTheChildGoOn)
{
    const std::vector<std::pair<std::string, std::string>> faults{
        {"milkPosition", ""}, {"milkFile", "lost.png"}, {"flowFormat", "lost%d.png"},
        {"begin", "one"},     {"toPosition", "300"},    {"inDirection", "7"}};
    for (const auto& [key, text] : faults) {
        keys = allKeys();
        keys[key] = text;
        // An empty text in the table means that the key is left out of the plist altogether.
        if (text.empty())
            keys.erase(key);
        start(FDProcessAddMilk::create());
        frames();
        expectError(fmt::format("process.plist: \"{}\"", key));
        EXPECT_THAT(takeEvents(), ElementsAre("done")) << key;
    }

    addFile("damaged.plist", "<plist><di");
    for (const char* file : {"damaged.plist", "lost.plist"}) {
        step->add(FDProcessAddSalt::create())->doProcess(step, file, note("done"));
        frames();
        expectError(file);
        EXPECT_THAT(takeEvents(), ElementsAre("done")) << file;
    }
    EXPECT_THAT(props<Node>(), IsEmpty());
}

// The bottle at {100,700} is tapped half a second earlier, so its pour ends first. The stream that
// is left must be the one at the spot: {300,600} plus the offset {-40,-60} gives {260,540}, before
// at() shifts it. The other bottle's would be at {60,640}.
TEST_F(ProcessTest, OfTwoBottlesThatPourTogetherEachRemovesItsOwnStream)
{
    start(FDProcessAddMilk::create());
    keys["milkPosition"] = "{100,200}";
    keys["toPosition"] = "{100,700}";
    start(FDProcessAddMilk::create());
    dragToSpot();
    dragToSpot({100, 200});

    tap(at(100, 700));
    wait(0.5);
    tap(at(spot));
    wait(tuning().getPourDuration());
    const Node* stream = step->getChildInContentLayer("___milkFlow");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->position(), at(spot) + Vec2(-40, -60));
}

TEST_F(ProcessTest, OilWithoutAStreamDripsAndATiltDoesNotPourIt)
{
    keys["flowFile"] = "";
    start(FDProcessAddOil::create());
    dragToSpot();
    // The click hint still being up afterwards shows that the process goes on waiting for its tap.
    tilt(-1);
    wait(1);
    EXPECT_NE(tips().tipNode(Tip::click), nullptr);
    EXPECT_FALSE(isShowing("frame2.png"));
    tap(at(spot));
    wait(0.4);
    EXPECT_EQ(tips().tipNode(Tip::click), nullptr);
    EXPECT_TRUE(isShowing("frame2.png"));
}

TEST_F(ProcessTest, FlourRaisesDustOnlyWithAParticleFile)
{
    // The key is erased at the end of the first round, and start() then writes a plist without it.
    // The count of 0 in the second round also shows that the first round's dust is gone.
    for (const std::size_t dust : {1, 0}) {
        start(FDProcessAddFlour::create());
        dragToSpot();
        wait(0.4);
        EXPECT_EQ(props<ParticleSystem>().size(), dust);
        wait(2);
        EXPECT_THAT(takeEvents(), ElementsAre("done"));
        keys.erase("particleFile");
    }
}

// With frames 1 to 2, the first two taps show frame1.png and frame2.png, and the third uses the
// butter up. That makes three pieces, and the other three of the six taps do nothing.
TEST_F(ProcessTest, ButterWearsDownAndHandsOverAPieceForEachTap)
{
    start(FDProcessAddButter::create())->onAddContent = [this](Sprite* piece) {
        EXPECT_THAT(piece->worldPosition(), isNear(at(spot) + Vec2{0, -300}, 25));
        note("piece")();
    };
    dragToSpot();
    for (const char* picture : {"frame1.png", "frame2.png"}) {
        tap(at(spot));
        EXPECT_TRUE(isShowing(picture));
    }
    for (int more = 0; more < 4; ++more)
        tap(at(spot));
    wait(2);
    EXPECT_THAT(takeEvents(), ElementsAre("piece", "piece", "piece", "done"));
    EXPECT_THAT(props(), IsEmpty());
}

// Starting at 0, the butter lasts for seven of the ten taps. No hook takes the pieces, so all
// seven stay as sprites in the content layer.
TEST_F(ProcessTest, ButterThatShrinksEndsTooAndWithoutAHookItsPiecesStayInTheDish)
{
    keys["begin"] = "0";
    start(FDProcessAddButter::create());
    dragToSpot();
    for (int taps = 0; taps < 10; ++taps) {
        tap(at(spot));
        wait(0.4);
    }
    wait(1);
    EXPECT_THAT(takeEvents(), ElementsAre("done"));
    ASSERT_EQ(props().size(), 7U);
    EXPECT_EQ(props().front()->position(), at(dish));
}

} // namespace
} // namespace lantern
