/*
 * Checks the helpers that move nodes across the scene's border, build frame animations and make
 * small gestures. Tests put a plain box or sprite into the scene, start an action, let game time
 * pass and compare positions or pictures. Expected positions follow from the box's size and
 * anchor, so changing addBox() shifts them.
 */
#include "food_module/services/FDActionHelper.h"

#include "food_module/Kitchen.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

class FDActionHelperTest : public GameTest {
protected:
    // The anchor lies 20 units from the left edge, so at x = -80 the box spans -100 to 0, and at x
    // = 660 it spans 640 to 740. The Ref keeps the box alive after it has left its parent.
    static Ref<Node> addBox(Node& parent)
    {
        Node* box = parent.add(Node::create());
        box->setContentSize({100, 60});
        box->setAnchor({0.2, 0});
        return box;
    }
};

TEST_F(FDActionHelperTest, NodesComeAndGoJustBeyondEachSide)
{
    struct Case {
        ActionDirection side;
        Vec2 start;
        Vec2 end;
    };
    for (const auto& [side, start, end] :
         {Case{ActionDirection::top, {300, 960}, {300, 960}}, Case{ActionDirection::bottom, {300, -60}, {300, -60}},
          Case{ActionDirection::left, {-80, 400}, {-80, 400}}, Case{ActionDirection::right, {660, 400}, {740, 400}}}) {
        SCOPED_TRACE(static_cast<int>(side));
        const auto box = addBox(scene());
        bool done = false;
        FDActionHelper::moveInToSceneExponentialOut(box, {300, 400}, side, [&] { done = true; });
        EXPECT_THAT(box->position(), isNear(start));
        ASSERT_TRUE(waitUntil([&] { return done; }, 1.6));
        EXPECT_THAT(box->position(), isNear({300, 400}));

        done = false;
        // `done` turns true only if the box has already lost its parent when the callback runs.
        FDActionHelper::moveOutofSceneAndRemoveSelf(box, side, [&] { done = !box->parent(); });
        EXPECT_TRUE(waitUntil([&] { return done; }, tuning().getMoveDuration() + 0.1));
        EXPECT_THAT(box->position(), isNear(end));
    }
}

// The target's y is local to the tray, 50 + 10 = 60, but x is set so that the box ends at the
// world's left border.
TEST_F(FDActionHelperTest, TheBorderIsTheWorldsWhateverTheParent)
{
    Node* tray = scene().add(Node::create());
    tray->setPosition({200, 50});
    const auto box = addBox(*tray);
    FDActionHelper::putNodeToSceneOutBorder(box, {10, 10}, ActionDirection::left);
    EXPECT_THAT(box->worldPosition(), isNear({-80, 60}));
}

TEST_F(FDActionHelperTest, FramesRunUpOrDownAndBack)
{
    struct Case {
        int from;
        int to;
        bool pingPong;
        std::string_view shown;
    };
    // The first character of a file name is its frame number, which lets the loop below write the
    // frames down as digits.
    for (const int number : {1, 2, 3})
        addPicture(numbered("%d.png", number), Size{2, 2});
    for (const auto& [from, to, pingPong, expected] :
         {Case{1, 3, false, "123"}, Case{1, 3, true, "123321"}, Case{3, 1, true, "3212"}, Case{2, 2, true, "2"}}) {
        auto* sprite = scene().add(Sprite::create());
        sprite->run(FDActionHelper::createAnimate("%d.png", from, to, 0.1, pingPong));
        std::string seen;
        // Starts half a frame late and then steps by whole frames, so each sample falls mid-frame,
        // away from the moment of change.
        for (wait(0.05); sprite->hasActions(); wait(0.1))
            seen += sprite->pictureFile().front();
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(FDActionHelperTest, GesturesEndWhereTheyBegan)
{
    const auto box = addBox(scene());
    box->run(sequence(FDActionHelper::createShakeAction(8), FDActionHelper::createScoopAction(),
                      FDActionHelper::createRollJelly()));
    // Catches the box away from its start; without this, actions that did nothing would pass the
    // checks below.
    wait(0.7);
    EXPECT_THAT(box->position(), isNear({80, 80}));
    wait(1);
    EXPECT_THAT(box->position(), isNear({0, 0}));
    EXPECT_NEAR(box->rotation(), 0, 1e-6);
    EXPECT_THAT(Vec2(box->scaleX(), box->scaleY()), isNear({1, 1}));
}

} // namespace
} // namespace lantern
