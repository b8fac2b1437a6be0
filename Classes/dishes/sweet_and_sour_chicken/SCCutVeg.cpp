/*
 * Runs one vegetable at a time through a chain of callbacks: a touch chooses it, its arrival on
 * the board brings the knife, the last cut brings a bowl, and the full bowl's exit ends the round.
 * The steps after the touch find their vegetable in chosen_, so choose() switches off the other
 * drags to keep it from changing midway. finishVegetable() switches them on again, or shows the
 * next button when none is left.
 */
#include "dishes/sweet_and_sour_chicken/SCCutVeg.h"

#include "dishes/sweet_and_sour_chicken/SCFryChicken.h"
#include "dishes/sweet_and_sour_chicken/SCMix.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/node/FDNodeBowl.h"
#include "food_module/node/FDNodeCutObject.h"

#include <array>

namespace lantern {
namespace {

const std::string folder = "res/sweet and sour chicken_cut/6/";

// Indexed by the drags left after the finished one is erased: 2 gives Good, 1 gives Great and 0
// gives Fabulous.
constexpr std::array praiseByNumberLeft{"Fabulous.mp3", "Great.mp3", "Good.mp3"};
constexpr Vec2 onBoard{210, 420};
constexpr double slideSeconds = 0.5;

constexpr int boardZ = 3;
constexpr int bowlZ = 6;
constexpr int vegetableZ = 8;
constexpr int knifeZ = 10;

/// A vegetable's position is its left edge, which for the first lies beyond a narrow screen.
Rect widenedToTheLeft(const Rect& area, double extra)
{
    // Moving the origin and widening by the same extra leaves the right edge in place: with an
    // extra of 200, an area from 0 to 640 becomes one from -200 to 640.
    return {area.origin - Vec2{extra, 0}, {area.size.width + extra, area.size.height}};
}

} // namespace

bool SCCutVeg::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg3.png");
    onPreviousScene = opener<SCMix>();
    onNextScene = opener<SCFryChicken>();

    addSpriteToContentLayer(folder + "chopping_board.png", at(320, 370), boardZ);
    showVeg(folder + "vegetable7_%d.png", folder + "bowl_vegetable7.png", at(-34, 776));
    showVeg(folder + "vegetable13_%d.png", folder + "bowl_vegetable13.png", at(227, 776));
    showVeg(folder + "vegetable12_%d.png", folder + "bowl_vegetable12.png", at(478, 776));
    tips().showMoveTip(this, at(-34, 776), at(onBoard));
    return true;
}

void SCCutVeg::showVeg(std::string_view sliceFormat, std::string_view inBowl, Vec2 place)
{
    auto* slices = addChildToContentLayer(FDNodeCutObject::create(sliceFormat, 1, 3), vegetableZ, true);
    slices->setPosition(place);
    slices->setMoveDistance(-170);

    auto* drag = slices->attach(FDComponentTouchMoveToPosition::create(at(onBoard)));
    drag->setMoveArea(widenedToTheLeft(drag->getMoveArea(), slices->contentSize().width));
    // The vegetable is captured by value, as the record exists only during this call and the touch
    // comes later.
    drag->onTouchBeganFilter = [this, vegetable = Vegetable{slices, drag, std::string(inBowl)}](const Touch&) {
        choose(vegetable);
        return true;
    };
    drag->onMoveToPositionDone = [this] { bringKnife(); };
    vegetableDrags_.push_back(drag);
}

void SCCutVeg::choose(const Vegetable& vegetable)
{
    chosen_ = vegetable;
    for (auto* drag : vegetableDrags_)
        drag->setEnabled(drag == chosen_.drag);
}

void SCCutVeg::bringKnife()
{
    Sprite* knife = addSpriteToContentLayer(folder + "knife.png", {}, knifeZ);
    sounds().playSoundWithKey("sweetandsourchicken_knife_in2");
    sounds().playSoundWithKey("voice_sweetandsourchicken_knife_cut2");
    const auto startCutting = [this, knife] { cutWith(knife); };
    FDActionHelper::moveInToScene(knife, at(380, 450), ActionDirection::right, startCutting, slideSeconds);
}

void SCCutVeg::cutWith(Sprite* knife)
{
    FDNodeCutObject* slices = chosen_.slices;
    slices->setKnife(knife, {0, 0.7});
    slices->onKnifeReady = [this, knife] { tips().showClickTip(this, knife->toWorld(knife->contentSize().centre())); };
    slices->onCut = [] { sounds().playSoundWithKey("sweetandsourchicken_knife_cut2"); };
    slices->onCutFinished = [this, knife] { finishCutting(knife); };
    slices->cut();
}

// Under the scene, the knife takes no part in the slide and fade that slideInto() gives the
// slices.
void SCCutVeg::finishCutting(Sprite* knife)
{
    // The knife stays where its last cut ended; the next vegetable brings its own.
    fdUtils::changeNodeParent(knife, this);
    bringBowl();
}

void SCCutVeg::bringBowl()
{
    auto* bowl = addChildToContentLayer(FDNodeBowl::create(folder + "ice_bowl1.png", folder + "ice_bowl2.png"), bowlZ);
    const auto collect = [this, bowl] { slideInto(bowl); };
    FDActionHelper::moveInToScene(bowl, at(170, 166), ActionDirection::left, collect, slideSeconds);
}

void SCCutVeg::slideInto(FDNodeBowl* bowl)
{
    constexpr double seconds = 0.6;
    // Cascading passes the fade on to the node's children. The move takes the left edge from 210,
    // 420 on the board to 80, 150, beside the bowl at 170, 166.
    chosen_.slices->setCascadeOpacity(true);
    chosen_.slices->run(
        sequence(together(moveBy(seconds, {-130, -270}), fadeOut(seconds)), call([this, bowl] { fill(bowl); })));
}

void SCCutVeg::fill(FDNodeBowl* bowl)
{
    sounds().playSound("Bread fall.mp3");
    const auto carryAway = [this, bowl] {
        FDActionHelper::moveOutofSceneAndRemoveSelf(bowl, ActionDirection::left, [this] { finishVegetable(); });
    };
    // The bowl waits until its content has faded in before it leaves, and the round ends only
    // after it has gone.
    fdUtils::fadeIn(bowl->addContent(chosen_.inBowl, "content", 1), carryAway, 0.5);
}

void SCCutVeg::finishVegetable()
{
    // Erased first, so that the size is at most 2 and within the praise list.
    std::erase(vegetableDrags_, chosen_.drag);
    sounds().playSound(praiseByNumberLeft.at(vegetableDrags_.size()));
    if (vegetableDrags_.empty())
        menuLayer->showNextButton();
    for (auto* drag : vegetableDrags_)
        drag->setEnabled(true);
}

} // namespace lantern
