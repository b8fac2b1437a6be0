/*
 * Turns circles of dough into cookies, one after another, through a chain of touches. A circle
 * that reaches the cup runs layOnCup, which fades in the cookie sprite; awaitFold and fold use
 * that sprite's tap component, and awaitDragToPlate its move component. layOnPlate counts the
 * cookie and leads to startNextCookie, which frees the remaining circles or ends the step.
 * circleMoves_ holds the circles not yet used.
 */
#include "dishes/fortune_cookies/FCMakeCookie.h"

#include "dishes/fortune_cookies/CookieCount.h"
#include "dishes/fortune_cookies/FCCutDough.h"
#include "dishes/fortune_cookies/FCRoastCookie.h"
#include "engine/animation/Layout.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"

namespace lantern {
namespace {

constexpr std::string_view halfFoldedPicture = "res/fortune cookie_cut/6/cookie1.png";
constexpr std::string_view foldedPicture = "res/fortune cookie_cut/6/cookie2.png";
constexpr std::string_view setDownSound = "fourtunecookie_cookie_movetoplate";

constexpr int carriedZ = 6;
constexpr double reachOfCup = 200;
constexpr double fadeSeconds = 0.3;

// Cookies 2 and 4 reach the plate without a voice line. For 1, 3, 5 and 6 the number also picks
// the line.
constexpr bool isPraised(int cookie)
{
    return cookie != 2 && cookie != 4;
}

} // namespace

Ref<FCMakeCookie> FCMakeCookie::create()
{
    return make<FCMakeCookie>();
}

bool FCMakeCookie::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg4.png");
    onPreviousScene = opener<FCCutDough>();
    onNextScene = opener<FCRoastCookie>();

    board_ = addLayout("ui/studio/cookie_board.csb", at(146, 400));
    plate_ = addLayout("ui/studio/cookie_plate.csb", at(511, 425));
    cup_ = addLayout("ui/studio/cookie_cup.csb", at(440, 274));
    // Has to come after the plate and cup are loaded, whose parts and places it reads, and before
    // the circles, which need cupPlace_ as their target.
    prepareCookie();
    for (int number = 1; number <= cookieCount; ++number)
        prepareCircle(board_->part(numbered("round%d", number)));
    return true;
}

Layout* FCMakeCookie::addLayout(std::string_view file, Vec2 place)
{
    Layout* layout = addChildToContentLayer(Layout::create(file));
    layout->setPosition(place);
    return layout;
}

void FCMakeCookie::prepareCookie()
{
    cookie_ = cup_->part<Sprite>("cookie_cup1");
    cupPlace_ = cookie_->worldPosition();

    cookieMove_ = cookie_->attach(FDComponentTouchMoveToPosition::create(plate_->position()));
    // Both components of the cookie start switched off: awaitFold turns on the tap, and
    // awaitDragToPlate the drag.
    cookieMove_->setEnabled(false);
    cookieMove_->onTouchBeganFilter = [this](const Touch&) {
        // The plate's position is measured in the content layer, so the cookie joins that layer
        // for the drag.
        fdUtils::changeNodeParent(cookie_, contentLayer, carriedZ);
        cookieMove_->setOriginalPosition(cupPlace_);
        return true;
    };
    cookieMove_->onMoveCancelled = [this] { returnCookie(); };
    cookieMove_->onMoveToPositionDone = [this] { layOnPlate(); };

    cookieTap_ = cookie_->attach(FDComponentTouchClick::create());
    cookieTap_->setEnabled(false);
    cookieTap_->onClick = [this](const Touch&) { fold(); };
}

void FCMakeCookie::prepareCircle(Node* circle)
{
    const Vec2 placeOnBoard = circle->position();
    // Reads the flag and clears it in one step, so of the six circles only the first one prepared
    // gets the hint.
    if (std::exchange(showMoveTipOnce_, false))
        tips().showMoveTip(this, circle->worldPosition(), cupPlace_);
    auto* move = circle->attach(FDComponentTouchMoveToPosition::create(cupPlace_));
    move->setMaxDistanceToPosition(reachOfCup);
    move->onTouchBeganFilter = [this, move, placeOnBoard](const Touch&) {
        move->setOriginalPosition(placeOnBoard);
        pickUpCircle(*move);
        return true;
    };
    move->canMoveBack = [this, circle] {
        returnCircle(circle);
        return true;
    };
    // returnCircle has to come first: placeOnBoard is measured inside the board, so it fits only
    // once the circle is the board's child again.
    move->onMoveCancelled = [this, circle, placeOnBoard] {
        returnCircle(circle);
        circle->setPosition(placeOnBoard);
    };
    move->onMoveToPositionDone = [this, move] { layOnCup(*move); };
    circleMoves_.emplace_back(move);
}

void FCMakeCookie::setCookieMoveEnable(bool enable)
{
    for (const auto& move : circleMoves_)
        move->setEnabled(enable);
}

void FCMakeCookie::pickUpCircle(FDComponentTouchMoveToPosition& move)
{
    tips().removeMoveTip();
    // This also switches off the circle being lifted, so the next line turns it back on. The
    // others stay off, and a second finger can't lift one of them.
    setCookieMoveEnable(false);
    move.setEnabled(true);
    fdUtils::changeNodeParent(move.owner(), contentLayer, carriedZ);
}

void FCMakeCookie::returnCircle(Node* circle)
{
    setCookieMoveEnable(true);
    fdUtils::changeNodeParent(circle, board_, carriedZ);
}

void FCMakeCookie::layOnCup(FDComponentTouchMoveToPosition& move)
{
    // Once erased, this circle is left out when setCookieMoveEnable switches the rest on again.
    // They stay off until startNextCookie, so a second circle can't arrive while this cookie is
    // being made.
    std::erase(circleMoves_, &move);
    sounds().playSoundWithKey(setDownSound);
    move.owner()->run(fadeOut(fadeSeconds));
    cookie_->run(sequence(fadeIn(fadeSeconds), call([this] { awaitFold(); })));
}

void FCMakeCookie::awaitFold()
{
    cookieTap_->setEnabled(true);
    tips().showClickTip(cookie_, cookie_->contentSize().centre());
}

void FCMakeCookie::fold()
{
    sounds().playSoundWithKey("fourtunecookie_cookie_fold");
    tips().removeClickTip();
    // Off before the picture changes, so a second tap during the cross-fade can't fold again. The
    // drag is left to the callback of that change.
    cookieTap_->setEnabled(false);
    fdUtils::gradientChangeTexture(
        cookie_, foldedPicture, [this] { awaitDragToPlate(); }, 0.5);
}

void FCMakeCookie::awaitDragToPlate()
{
    tips().showMoveTip(this, cupPlace_, plate_->position());
    cookieMove_->setEnabled(true);
}

void FCMakeCookie::returnCookie()
{
    // cupPlace_ is a world place, so it is set while the cookie is still in the content layer,
    // before the cup takes it back. The circles do it the other way round, because their place is
    // measured inside the board.
    cookie_->setPosition(cupPlace_);
    fdUtils::changeNodeParent(cookie_, cup_, carriedZ);
}

void FCMakeCookie::layOnPlate()
{
    // number is this cookie's, while cookieIndex_ already names the next. The first cookie gives 1
    // and leaves 2; the sixth leaves 7, which startNextCookie finds above 6, so it shows the next
    // button.
    const int number = cookieIndex_++;
    sounds().playSoundWithKey(setDownSound);
    if (isPraised(number))
        sounds().playSoundWithKey(numbered("voice_fourtunecookie_cookie%d_movetoplate", number));
    // Two fades of equal length run side by side: the carried sprite vanishes and goes back to the
    // cup, while the plate's own picture of this cookie appears.
    cookie_->run(sequence(fadeOut(fadeSeconds), call([this] { returnCookie(); })));
    Node* plated = plate_->part(numbered("cookie%d", number));
    plated->run(sequence(fadeIn(fadeSeconds), call([this] { startNextCookie(); })));
}

void FCMakeCookie::startNextCookie()
{
    if (cookieIndex_ > cookieCount) {
        menuLayer->showNextButton();
        return;
    }
    // The sprite has faded out by now, so its change back to the half folded picture is not seen.
    cookie_->setPicture(halfFoldedPicture);
    setCookieMoveEnable(true);
}

} // namespace lantern
