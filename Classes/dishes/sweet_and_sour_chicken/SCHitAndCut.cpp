/*
 * Leads through two tools in a chain where each step waits for a touch or an animation and its
 * callback starts the next. The hammer is dragged to the meat and then tapped, and hitCount_ both
 * places the marks and ends the hammering. The knife is dragged in, then awaitSwipe() handles the
 * cut along and those across, with cutIndex_ choosing the guide line, the knife's place and the
 * columns to move. Pieces and guide lines are parts of one layout, found by name.
 */
#include "dishes/sweet_and_sour_chicken/SCHitAndCut.h"

#include "dishes/common/Fireworks.h"
#include "dishes/common/Tapping.h"
#include "dishes/sweet_and_sour_chicken/SCMix.h"
#include "engine/animation/Layout.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"

namespace lantern {
namespace {

const std::string folder = "res/sweet and sour chicken_cut/1-2/";

constexpr int hitsNeeded = 5;
constexpr double hitSpacing = 80;
constexpr int columnCount = 5;
constexpr double columnWidth = 100;
constexpr double stepSeconds = 0.3;
constexpr double strokeSeconds = 0.4;
constexpr double crossFadeSeconds = 0.5;

constexpr int boardZ = 1;
constexpr int chickenZ = 2;
constexpr int markZ = 3;
constexpr int knifeZ = 3;
constexpr int hammerZ = 5;

Action flick(double degrees)
{
    return eased(ease::exponentialOut, rotateBy(0.07, degrees));
}

} // namespace

SCHitAndCut::~SCHitAndCut()
{
    sounds().stopAllLoopEffect();
}

bool SCHitAndCut::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg1.png");
    // There is no step before this one, so the way back opens this same step again.
    onPreviousScene = opener<SCHitAndCut>();
    onNextScene = opener<SCMix>();

    addSpriteToContentLayer(folder + "chopping_board.png", at(320, 375), boardZ);
    chickenNode_ = addChildToContentLayer(Layout::create("ui/studio/Chiken.csb"), chickenZ);
    chickenNode_->setPosition(at(320, 415));

    hammer_ = addSpriteToContentLayer(folder + "hammer.png", at(573, 85), hammerZ);
    sounds().playSoundWithKey("sweetandsourchicken_meathammer_in");
    FDActionHelper::moveInToSceneExponentialOut(hammer_, at(573, 190), ActionDirection::right,
                                                [this] { awaitHammer(); });
    return true;
}

void SCHitAndCut::onEnter()
{
    FDBaseScene::onEnter();
    library().sendScreenEvent("food1.0_core_sweetandsourchicken");
}

void SCHitAndCut::awaitHammer()
{
    auto* drag = hammer_->attach(FDComponentTouchMoveToPosition::create(at(327, 462)));
    drag->setMaxDistanceToPosition(400);
    // The tap is set up only when the drag is gone from the hammer, so that the two do not compete
    // for a touch.
    drag->onMoveToPositionDone = [this, drag] {
        raiseHammer();
        fdUtils::removeComponent(hammer_, drag, [this] { awaitHits(); });
    };
}

void SCHitAndCut::raiseHammer()
{
    tips().showClickTip(this, hammer_->worldPosition());
    fdUtils::gradientChangeTexture(hammer_, folder + "hammer0.png", {}, crossFadeSeconds);
}

void SCHitAndCut::awaitHits()
{
    tap_ = awaitTap(hammer_, [this] { hit(); });
}

void SCHitAndCut::hit()
{
    sounds().playSoundWithKey("sweetandsourchicken_meathammer_hit");
    // Each pair of flicks turns the hammer by -16 and back by 16 degrees, so it ends at the angle
    // it began with; the four pairs take 8 times 0.07, or 0.56 seconds.
    hammer_->run(sequence(repeat(4, sequence(flick(-16), flick(16))), call([this] { leaveMark(); }),
                          moveBy(stepSeconds, {hitSpacing, 0}), call([this] { countHit(); })));
}

void SCHitAndCut::leaveMark()
{
    // hitCount_ still counts only the earlier hits here, so the marks fall at x 136, 216, 296, 376
    // and 456.
    Sprite* mark = addSpriteToContentLayer(folder + "hammer1.png", at(136 + hitSpacing * hitCount_, 418), markZ);
    mark->setOpacity(0);
    mark->run(sequence(fadeIn(0.2), delay(1), fadeOut(0.2)));
}

void SCHitAndCut::countHit()
{
    if (++hitCount_ < hitsNeeded) {
        // Switched on once the hammer has moved on, ready for the next hit; the fifth hit skips
        // this and sends the hammer away.
        tap_->setEnabled(true);
        return;
    }
    sounds().playSoundWithKey("voice_sweetandsourchicken_meathammer_hit");
    FDActionHelper::moveOutofSceneAndRemoveSelf(hammer_, ActionDirection::right, [this] { cutHorizontalChiken(); });
}

void SCHitAndCut::cutHorizontalChiken()
{
    knife_ = addSpriteToContentLayer(folder + "knife.png", at(855, 340), knifeZ);
    sounds().playSoundWithKey("sweetandsourchicken_knife_in");
    FDActionHelper::moveInToSceneExponentialOut(knife_, at(610, 493), ActionDirection::right, [this] { awaitKnife(); });
}

void SCHitAndCut::awaitKnife()
{
    auto* drag = knife_->attach(FDComponentTouchMoveToPosition::create(at(226, 500)));
    drag->onMoveToPositionDone = [this, drag] {
        fdUtils::removeComponent(knife_, drag);
        aimKnife();
    };
}

void SCHitAndCut::aimKnife()
{
    sounds().playSoundWithKey("voice_sweetandsourchicken_knife_cut");
    const auto awaitLongCut = [this] { awaitSwipe("line1_1", {610, 0}, [this] { partRows(); }); };
    fdUtils::gradientChangeTexture(knife_, folder + "knife0.png", awaitLongCut, crossFadeSeconds);
}

void SCHitAndCut::partRows()
{
    // Only the first row moves, 20 up, which opens the gap between the rows.
    for (int column = 1; column <= columnCount; ++column)
        chickenNode_->part(numbered("chicken1_%d", column))->run(moveBy(stepSeconds, {0, 20}));
    fdUtils::gradientChangeTexture(
        knife_, folder + "knife1.png", [this] { cutVerticalChiken(); }, crossFadeSeconds);
}

void SCHitAndCut::cutVerticalChiken()
{
    const auto awaitCut = [this] { awaitSwipe(numbered("line2_%d", cutIndex_), {0, -300}, [this] { countCut(); }); };
    // Cuts 1 to 4 start at x 190, 290, 390 and 490.
    knife_->run(sequence(moveTo(stepSeconds, at(190 + columnWidth * (cutIndex_ - 1), 365)), call(awaitCut)));
}

// The pieces move before the index grows, because moveVerticalChiken() needs the number of the cut
// just made. Four cuts part five columns, so the cutting ends when the index reaches 5.
void SCHitAndCut::countCut()
{
    moveVerticalChiken();
    if (++cutIndex_ < columnCount)
        cutVerticalChiken();
    else
        finishCutting();
}

void SCHitAndCut::moveVerticalChiken()
{
    // The columns left of the cut move 10 further left each time, so the shifts add up: after four
    // cuts, columns 1 to 5 have moved by 40, 30, 20, 10 and 0, with even gaps of 10.
    for (int column = 1; column <= cutIndex_; ++column) {
        for (const auto* row : {"chicken1_%d", "chicken2_%d"})
            chickenNode_->part(numbered(row, column))->run(moveBy(stepSeconds, {-10, 0}));
    }
}

void SCHitAndCut::finishCutting()
{
    sounds().playSoundWithKey("voice_sweetandsourchicken_bigbowl_chickenin");
    showFireworks(chickenNode_);
    knife_->run(moveBy(stepSeconds, {500, 0}));
    menuLayer->showNextButton();
}

void SCHitAndCut::awaitSwipe(std::string_view guideName, Vec2 stroke, const Callback<>& onCut)
{
    Node* guide = chickenNode_->part(guideName);
    guide->run(fadeIn(stepSeconds));
    auto* swipe = knife_->attach(FDComponentTouchMove::create());
    // The finger only sets off the stroke; the knife's path is the fixed animation below.
    swipe->setMoveOwner(false);
    swipe->onMoving = [this, swipe, guide, stroke, onCut](const Touch&) {
        // Removed at the first move, so that one swipe gives one stroke.
        fdUtils::removeComponent(knife_, swipe);
        sounds().playSoundWithKey("sweetandsourchicken_knife_cut");
        const auto hideGuide = [guide] { guide->run(fadeOut(stepSeconds)); };
        knife_->run(sequence(moveBy(strokeSeconds, stroke), call(hideGuide), call(onCut)));
    };
}

} // namespace lantern
