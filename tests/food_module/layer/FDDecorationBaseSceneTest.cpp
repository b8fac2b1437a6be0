/*
 * Drives the decoration screen through its bar and its strip of items, using made-up pictures of
 * known size, and checks positions, pixels and a list of recorded events. The base fixture
 * registers the pictures and opens a screen with the bar at the bottom. A test then offers items,
 * waits until the bar rests, taps a cell and compares the events in order. A derived fixture adds
 * a bare dish node for the ways of decorating by touch. The shared step pointer follows whichever
 * screen was opened last.
 */
#include "food_module/layer/FDDecorationBaseScene.h"

#include "engine/core/Numbered.h"
#include "engine/files/Files.h"
#include "engine/render/RenderTexture.h"
#include "food_module/node/FDNodeCycleScroll.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using Side = FDDecorationBaseScene::DISPLAY_POSITION;
using Mark = FDDecorationBaseScene::ITEM_SELECT_TYPE;

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};
/// A new bar has slid in, scrolled and come to rest.
constexpr double settled = 2.5;

// Republishes members of the scene by using-declarations so that the tests can read them; it
// overrides nothing, so the behaviour under test stays that of the base class.
struct OpenDecoration : FDDecorationBaseScene {
    using FDDecorationBaseScene::cycleScroll;
    using FDDecorationBaseScene::decorationBar;
    using FDDecorationBaseScene::decorationComponents;
    using FDDecorationBaseScene::selectedItem;
};

class FDDecorationBaseSceneTest : public ShellTest {
protected:
    FDDecorationBaseSceneTest()
    {
        addPicture("ui/dec/dec_bar.png", Size{600, 200});
        // The end number is included, so items 0 to 7 give eight icons and eight item pictures.
        // The items member has its own initializer and is ready before this body runs.
        for (int number = 0; number <= items.end; ++number) {
            addPicture(numbered(items.iconFormat, number), Size{80, 80});
            addPicture(numbered(items.itemFormat, number), {100, 100}, red);
        }
        for (const char* name : {"a_d.png", "a_u.png", "b_d.png", "b_u.png"})
            addPicture(name, Size{100, 80});
        open();
    }

    void open()
    {
        step = runScreen(make<OpenDecoration>());
        step->setDisplayPosition(Side::bottom);
    }

    void offerItems()
    {
        step->showCustomDecoration(items, [this](Widget& item) { events.push_back(numbered("pick %d", item.tag())); });
    }

    // The index into the strip's items equals the tag reported by a pick, so cell(3) leads to
    // "pick 3". Fetch it anew after a new bar has come, as the strip is then another one.
    Widget* cell(int number) const { return step->cycleScroll->getItems().at(number); }

    const _DecorationConfig items{"set", "icon%d.png", "item%d.png", 0, 7, 1, {}, 10, 100};
    OpenDecoration* step = nullptr;
    std::vector<std::string> events;
};

TEST_F(FDDecorationBaseSceneTest, PlacesBarStripAndCategoriesOnEachSide)
{
    struct Case {
        Side side;
        Vec2 hidden, shown, strip, secondCategory;
    };
    // Leaving out the offset {5, 10}, the 600 by 200 bar hides one full bar size beyond its edge
    // (y -200 at the bottom, x -600 on the left) and comes to rest reaching 130 into the 640 by
    // 960 screen: 30 + 100 at the bottom, -170 + 300 on the left. The strip lies halfway into that
    // part, 65 from the edge. Leaving out the icon offset {1, 2}, the second category mirrors too:
    // y 180 against 960 - 780, x 185 against 640 - 455.
    for (const Case& each : {Case{Side::top, {325, 1170}, {325, 940}, {325, 905}, {441, 782}},
                             Case{Side::bottom, {325, -190}, {325, 40}, {325, 75}, {201, 182}},
                             Case{Side::left, {-595, 490}, {-165, 490}, {70, 490}, {186, 202}},
                             Case{Side::right, {1245, 490}, {815, 490}, {580, 490}, {456, 202}}}) {
        SCOPED_TRACE(static_cast<int>(each.side));
        open();
        step->setDisplayPosition(each.side);
        step->setDecorationBarOffset({5, 10});
        offerItems();
        // Read before a frame has passed, so the bar still stands at its hidden place.
        EXPECT_THAT(step->decorationBar->position(), isNear(each.hidden));
        wait(0.6);
        EXPECT_THAT(step->decorationBar->position(), isNear(each.shown));
        EXPECT_THAT(step->cycleScroll->worldPosition(), isNear(each.strip));

        step->setCategoryGroupIconOffset({1, 2});
        step->addCategoryToDecorationGroup("a_d.png", "a_u.png", {}, false);
        step->addCategoryToDecorationGroup("b_d.png", "b_u.png", {}, false);
        EXPECT_THAT(buttonShowing("b_d.png")->position(), isNear(each.secondCategory));
    }
}

TEST_F(FDDecorationBaseSceneTest, OneBarSlidesOutBeforeTheNextComesAndTakesNoPicksMeanwhile)
{
    offerItems();
    wait(settled);
    // A weak reference lets the test see the old bar destroyed without keeping it alive itself.
    const Weak<Sprite> first = step->decorationBar;
    offerItems();
    // The old bar is on its way out here, so this tap must leave no event.
    tapOn(cell(3));
    offerItems();
    EXPECT_EQ(step->decorationBar.get(), first.get());
    wait(settled);
    // Two requests arrived while the first bar was leaving, yet the one tap below yields a single
    // pick.
    EXPECT_FALSE(first);
    tapOn(cell(4));
    EXPECT_THAT(events, ElementsAre("pick 4"));
}

TEST_F(FDDecorationBaseSceneTest, MovesTheMarkFromPickToPick)
{
    const auto noting = [this](const char* format) {
        // The first pick has nothing to unmark and passes a null item, which is noted as -1.
        // Handlers of these callbacks have to allow for null.
        return [this, format](Mark, Widget* item) { events.push_back(numbered(format, item ? item->tag() : -1)); };
    };
    step->onItemSelected = noting("on %d");
    step->onItemUnselected = noting("off %d");
    offerItems();
    wait(settled);
    tapOn(cell(3));
    tapOn(cell(4));
    EXPECT_THAT(events, ElementsAre("off -1", "on 3", "pick 3", "off 3", "on 4", "pick 4"));
    // The mark is an additional child of the picked cell: 3 is back to its picture alone, while 4
    // holds picture and mark.
    EXPECT_EQ(cell(3)->children().size(), 1U);
    EXPECT_EQ(cell(4)->children().size(), 2U);
}

TEST_F(FDDecorationBaseSceneTest, RaisesThePickAndLowersItAgain)
{
    step->setSelectType(Mark::rise);
    offerItems();
    wait(settled);
    const double level = cell(3)->position().y;
    tapOn(cell(3));
    // This tap follows the first with no wait between them and is not taken: 3 stays raised by 10
    // and no "pick 5" is recorded.
    tapOn(cell(5));
    wait(0.3);
    EXPECT_NEAR(cell(3)->position().y, level + 10, 0.01);

    // Null is accepted here and clears the choice, after which a pick is taken again without any
    // wait.
    step->markItemSelect(nullptr);
    tapOn(cell(4));
    wait(0.3);
    EXPECT_NEAR(cell(3)->position().y, level, 0.01);
    EXPECT_THAT(events, ElementsAre("pick 3", "pick 4"));
}

TEST_F(FDDecorationBaseSceneTest, OpensOneCategoryAtATime)
{
    step->beginDecorationGroup();
    step->addCategoryToDecorationGroup(
        "a_d.png", "a_u.png", [this] { offerItems(); }, true);
    // Tells whether the mark of the former category is already gone when the callback of the next
    // one runs.
    const auto openSecond = [this] { events.emplace_back(step->selectedItem ? "still marked" : "second"); };
    step->addCategoryToDecorationGroup("b_d.png", "b_u.png", openSecond, false);
    // No time has passed since the group was begun, and still the bar is at y 60 and not at the
    // hidden y -200 from which a bar without a group slides in.
    EXPECT_THAT(step->decorationBar->position(), isNear(Vec2{320, 60}));
    wait(settled);
    tapOn(cell(3));
    tapOn(buttonShowing("b_d.png"));
    // The picture b_u.png means that this category is open, so the second tap hits an open
    // category and must not run its callback again.
    tapOn(buttonShowing("b_u.png"));
    EXPECT_THAT(events, ElementsAre("pick 3", "second"));
    EXPECT_TRUE(buttonShowing("a_d.png"));

    step->stopDecorationGroup();
    EXPECT_FALSE(buttonShowing("a_d.png"));
    EXPECT_TRUE(step->decorationBar);
}

TEST_F(FDDecorationBaseSceneTest, APickReplacesThePictureAndLowersABarThatHasAButton)
{
    Sprite* target = step->addSpriteToContentLayer("item0.png", {320, 600});
    step->setDecorationBarOffset({0, 100});
    step->setShowDecorationBarButton(true);
    step->setDecorationBarButtonPictures("a_d.png", "a_u.png");
    // Notes the picture at the time of the callback, which shows that the replacement is done
    // before the callback runs.
    const auto notePicture = [&](Widget&) { events.push_back(target->pictureFile()); };
    step->showReplaceTextureDecoration(items, target, {}, true);
    step->showReplaceTextureDecoration(items, target, notePicture, true);
    wait(settled);
    tapOn(cell(3));
    wait(0.4);
    EXPECT_THAT(events, ElementsAre("item3.png"));
    // At rest the bar stands at 30 + 100 = 130. The pick lowers it by 160 to -30, and its button
    // brings it back to 130.
    EXPECT_NEAR(step->decorationBar->position().y, -30, 0.01);
    tapOn(buttonShowing("a_u.png"));
    wait(0.4);
    EXPECT_NEAR(step->decorationBar->position().y, 130, 0.01);

    // The target was offered for replacement twice, but the component must be attached to it only
    // once.
    EXPECT_EQ(target->components().size(), 1U);
    drag({320, 600}, {420, 700});
    EXPECT_THAT(target->position(), isNear(Vec2{420, 700}));

    step->showReplaceTextureDecoration(items, nullptr, {}, true);
    expectError("先添加需要替换的精灵");
}

TEST_F(FDDecorationBaseSceneTest, SavesOnlyTheDecorationLayerEvenWhereNothingCanBeWritten)
{
    addPicture("wall.png", {640, 960}, blue);
    step->setBackground("wall.png");
    offerItems();
    step->decorationLayer->add(Sprite::create("item0.png"))->setPosition({150, 100});
    wait(settled);
    // The folder's parent is an ordinary file, so the folder cannot be created and writing has to
    // fail. The saved picture must be loadable by its path all the same.
    files().setWritableFolder(addFile("a file", "") + "/folder");

    Ref<Sprite> saved;
    const auto load = [&](RenderTexture&, const std::string& path) { saved = Sprite::create(path); };
    step->saveEatSprite("whole.png", load);
    // No frame passes before this check, so the callback must have run before saveEatSprite
    // returned.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->contentSize(), (Size{640, 960}));

    // Fractions of the size are cut off, not rounded: 300.7 by 200.2 becomes 300 by 200.
    step->saveEatSprite("part.png", {{100, 50}, {300.7, 200.2}}, load);
    EXPECT_EQ(saved->contentSize(), (Size{300, 200}));
    saved->setAnchor({});
    // The sticker covers x 100 to 200 and y 50 to 150, hence the lower left 100 by 100 of the part
    // that was cut out. Shown from {0, 500}, it is red up to {100, 600}, and the wall's blue is
    // seen right of it.
    step->add(saved, 2000)->setPosition({0, 500});
    EXPECT_THAT(pixelAt({5, 505}), isAbout(red));
    EXPECT_THAT(pixelAt({95, 595}), isAbout(red));
    EXPECT_THAT(pixelAt({105, 550}), isAbout(blue));
    // The failure is searched for in the log only after pending writes have been carried out.
    files().finishWriting();
    EXPECT_TRUE(wasLogged("Cannot write"));
}

// Adds an empty node, the dish, to the decoration layer of the screen that the base constructor
// opened. Calling open() in such a test would leave dish pointing into the former screen.
class TouchKindsTest : public FDDecorationBaseSceneTest {
protected:
    static constexpr Vec2 middle{320, 600};

    TouchKindsTest()
    {
        addPicture("mask.png", {100, 100}, blue);
        dish = step->decorationLayer->add(Node::create());
        dish->setPosition(middle);
    }

    void pick()
    {
        wait(settled);
        tapOn(cell(4));
    }

    Node* dish = nullptr;
};

TEST_F(TouchKindsTest, EachPickAddsAStickerThatCanBeDeletedAndIsSavedWithoutItsFrame)
{
    Sprite* newest = nullptr;
    step->showRotateAndZoomDecoration(items, Rect::around(middle, {400, 400}), [&](Sprite& added) { newest = &added; });
    pick();
    pick();
    EXPECT_EQ(step->decorationComponents.size(), 2U);
    // The last child of the sticker's first child is what deletes the sticker when tapped.
    tap(newest->children().front()->children().back()->worldPosition());
    EXPECT_EQ(step->decorationComponents.size(), 1U);

    pick();
    Color besideSticker;
    step->saveEatSprite("dish.png", [&](RenderTexture& canvas, const std::string&) {
        // The sticker is 100 wide and ends 50 from the middle, so a point 60 away is transparent
        // unless the frame was drawn into the saved picture.
        besideSticker = canvas.toImage().colorAt(middle + Vec2{60, 0});
    });
    EXPECT_EQ(besideSticker.a, 0);
}

TEST_F(TouchKindsTest, APatternIsDoneOnceWhenNearlyAllOfItIsPainted)
{
    step->setScribblePatternMask("mask.png");
    step->showScribblePatternDecoration(
        items, dish, [this] { events.emplace_back("done"); }, {}, true);
    pick();
    for (int y = -45; y <= 45; y += 10) {
        drag(middle + Vec2{-48, y}, middle + Vec2{48, y});
        // Ten strokes run from y -45 to 45. After the first two, at -45 and -35, the pattern must
        // not count as done yet.
        EXPECT_TRUE(y > -30 || events.empty());
    }
    wait(1);
    EXPECT_THAT(events, ElementsAre("done"));
    step->clearPreviousDecoration();
    // Clearing removes the helper node but keeps what was painted.
    EXPECT_EQ(dish->childNamed("placeHolder"), nullptr);
    EXPECT_THAT(pixelAt(middle), isAbout(red));
}

TEST_F(TouchKindsTest, SprinklesFallWhereTheFingerIsAndAreCutToTheShape)
{
    for (const bool byMask : {true, false}) {
        dish->removeAllChildren();
        dish->add(Sprite::create("mask.png"))->setPosition({byMask ? 0 : 50, 0});
        // The mask lies around the dish and ends at 50, so 45 is just inside. In the other case
        // the sprite stands at 50 and ends at 100, so 95 is. The point 10 further on is outside,
        // though a picture 100 wide laid at the finger would cover it.
        const Vec2 nearEdge = middle + Vec2{byMask ? 45 : 95, 0};
        if (byMask)
            step->showClippingTextureDecoration(items, dish, "mask.png", {});
        else
            step->showClippingTextureDecoration(items, dish, 100, 100, {});
        tap(nearEdge);
        EXPECT_THAT(pixelAt(nearEdge), isAbout(blue)) << "nothing is picked yet";
        pick();
        tap(nearEdge);
        EXPECT_THAT(pixelAt(nearEdge), isAbout(red));
        EXPECT_THAT(pixelAt(nearEdge + Vec2{10, 0}), isAbout(colors::black));
    }

    dish->removeAllChildren();
    dish->add(Sprite::create("mask.png"));
    // Gives the screen a frame after the children have changed; sounds made so far are then thrown
    // away, so that only the next tap is heard.
    frames(1);
    takeSounds();
    tap(middle);
    EXPECT_THAT(takeSounds(), testing::IsEmpty()) << "the shape has gone with the dish's children";
}

TEST_F(TouchKindsTest, IcingIsLaidAtEveryStepAnywhereOnTheMask)
{
    addPicture("item4.png", {4, 4}, red);
    // Without a target the stroke starts at y 100, beyond the 100 by 100 mask picture around the
    // dish but within the 400 square, and it must be laid there too.
    for (Node* target : {dish, static_cast<Node*>(nullptr)}) {
        const Vec2 start = middle + Vec2{10, target ? 40 : 100};
        step->showIcingBagDecoration(items, Rect::around(middle, {400, 400}), target, "mask.png", 10);
        pick();
        press(start);
        moveFinger(start + Vec2{35, 0});
        lift();
        // The finger jumps 35 at once. With a step of 10, dots fall at 0, 10, 20 and 30, and the
        // last one, 4 wide, ends at 32, so 35 stays black.
        for (const auto& [x, colour] : {std::pair{0, red}, std::pair{30, red}, std::pair{35, colors::black}})
            EXPECT_THAT(pixelAt(start + Vec2{x, 0}), isAbout(colour)) << x;
    }
}

TEST_F(FDDecorationBaseSceneTest, TheStepIndexMovesBeforeAStepIsRun)
{
    for (const char* name : {"first", "second"})
        step->pushDecorationStep([this, name] { events.emplace_back(name); });
    // The index goes from 0 to 1 and runs "second", then to 2, where there is no step to run, and
    // previousStep brings it back to 1 and runs "second" again.
    step->nextStep();
    step->nextStep();
    step->previousStep();
    EXPECT_THAT(events, ElementsAre("second", "second"));
}

} // namespace
} // namespace lantern
