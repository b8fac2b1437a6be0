/*
 * Places the overlay's buttons in the corners and turns presses and the back key into sounds,
 * callbacks and questions. The ways home all show a dialog on the running scene, and their yes
 * passes through answerThatGoesHome, which runs the caller's callback and then opens the home
 * screen. isDialogShowing_ is raised before a dialog opens and lowered by answer, and it keeps the
 * back key from asking twice. The next button has no flag of its own: whether it is shown is read
 * from its actions and scale.
 */
#include "food_module/layer/FDMenuLayer.h"

#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "food_module/layer/FDDialogLayer.h"
#include "food_module/layer/OpenScreen.h"
#include "food_module/services/FDAdsLoadingLayer.h"
#include "food_module/services/FDLibraryAdapter.h"
#include "food_module/services/FDSoundManager.h"
#include "food_module/services/StripEvents.h"
#include "food_module/services/fdUtils.h"
#include "framework/NUVMoreGameButton.h"
#include "screens/FDHomeScene.h"
#include "screens/FDNodeRateUs.h"

namespace lantern {
namespace {

using CORNER = FDMenuLayer::CORNER;

constexpr double edgeMargin = 10;
constexpr double homeHeightAtBottom = 120;
constexpr double nextHeightAtBottom = 130;
constexpr double moreGamesDistance = 110;
constexpr double largestHiddenScale = 0.1;
constexpr int buttonZ = 20;
constexpr int moreGamesZ = 2;

bool isOnTheLeft(CORNER corner)
{
    return corner == CORNER::topLeft || corner == CORNER::bottomLeft;
}

} // namespace

Ref<FDMenuLayer> FDMenuLayer::create()
{
    return make<FDMenuLayer>();
}

bool FDMenuLayer::init()
{
    if (!Layer::init())
        return false;

    nextButton = addButton("ui/public/public_btn_next.png", [this] {
        sounds().playSoundWithKey("common_button_next");
        onNext();
    });
    homeButton = addButton("ui/public/public_btn_home.png", [this] {
        menuAction();
        sounds().playSoundWithKey("common_window_pop");
    });
    moreGameButton = add(library().createMoreGameButton(), moreGamesZ);
    fdUtils::keepTouchesFromStrips(moreGameButton);
    // The corners can be set only now, because the positions depend on the sizes of the buttons
    // made above.
    setMenuButtonCorner(CORNER::topLeft);
    setNextButtonCorner(CORNER::topRight);
    hideNextButton();

    keyboardListener_ = make<KeyListener>();
    keyboardListener_->onReleased = [this](Key key) { onKeyRelease(key); };
    addListener(keyboardListener_);
    return true;
}

Button* FDMenuLayer::addButton(std::string_view file, Callback<> onPressed)
{
    auto* button = add(Button::create(file, std::move(onPressed)), buttonZ);
    fdUtils::keepTouchesFromStrips(button);
    return button;
}

Vec2 FDMenuLayer::cornerPosition(CORNER corner, Size button, double heightAtBottom) const
{
    // The inset is half the button plus the margin. A button of 80 by 80 on a layer of 960 by 640
    // has an inset of 50, so its top right place is (910, 590). In the bottom corners the height
    // comes from heightAtBottom instead.
    const Vec2 inset = button.centre() + Vec2{edgeMargin, edgeMargin};
    const bool atTheTop = corner == CORNER::topLeft || corner == CORNER::topRight;
    return {isOnTheLeft(corner) ? inset.x : contentSize().width - inset.x,
            atTheTop ? contentSize().height - inset.y : at(0, heightAtBottom).y};
}

void FDMenuLayer::setMenuButtonCorner(CORNER corner)
{
    homeButton->setPosition(cornerPosition(corner, homeButton->contentSize(), homeHeightAtBottom));
    if (moreGameButton) {
        // A home button at x 50 on the left puts this one at 160, and one at 910 on the right puts
        // it at 800.
        const Vec2 inwards{isOnTheLeft(corner) ? 1 : -1, 0};
        moreGameButton->setPosition(homeButton->position() + inwards * moreGamesDistance);
    }
}

void FDMenuLayer::setNextButtonCorner(CORNER corner)
{
    nextButton->setPosition(cornerPosition(corner, nextButton->contentSize(), nextHeightAtBottom));
}

void FDMenuLayer::showNextButton()
{
    // Without this check each call would start another endless pulse on top of the last.
    if (isNextButtonShown())
        return;
    // The grow is started second, so it has the last word on the scale for as long as it lasts.
    nextButton->run(forever(sequence(scaleTo(0.3, 1.2), scaleTo(0.3, 1))));
    nextButton->run(eased(ease::exponentialInOut, scaleTo(0.5, 1)));
}

void FDMenuLayer::hideNextButton()
{
    // The actions go first; a running pulse would bring the scale back up.
    nextButton->stopAllActions();
    nextButton->setScale(0);
}

bool FDMenuLayer::isNextButtonShown() const
{
    // Just after showNextButton the scale is still 0, so running actions count as shown too. The
    // endless pulse keeps this true until hideNextButton stops it.
    return nextButton->hasActions() || nextButton->scaleX() > largestHiddenScale;
}

void FDMenuLayer::removeMoreGameButton()
{
    // The field is emptied along with the removal, so a second call does nothing and
    // setMenuButtonCorner skips the button.
    if (const auto button = std::exchange(moreGameButton, nullptr))
        button->removeFromParent();
}

void FDMenuLayer::removeKeypadEventListener()
{
    if (const auto listener = std::exchange(keyboardListener_, nullptr))
        listener->remove();
}

void FDMenuLayer::menuAction()
{
    input().post(stripEvents::ignoreAllTouches);
    // Both answers release the strips, since a no leaves the player on this screen.
    const auto freeStrips = [] { input().post(stripEvents::cancelIgnoreAllTouches); };
    askToGoHome(freeStrips, freeStrips);
}

void FDMenuLayer::onKeyRelease(Key key)
{
    // The callback looks up onGoHome when the answer comes, so one set while the dialog is open
    // still counts.
    if (key == Key::back && !isDialogShowing_ && FDAdsLoadingLayer::s_enableBackClick)
        askToGoHome([this] { onGoHome(); }, {});
}

// Unlike menuAction, this stops the running effects first and leaves the strips alone, and a yes
// runs onGoHome.
void FDMenuLayer::homeAction()
{
    sounds().stopAllEffect();
    sounds().playSoundWithKey("common_button_click");
    isDialogShowing_ = true;
    FDDialogLayer::showWithMessageImage("ui/popup1/popup1_text3.png", director().runningScene(),
                                        answerThatGoesHome([this] { onGoHome(); }), answer({}));
}

void FDMenuLayer::rateUsAction()
{
    sounds().playSoundWithKey("common_button_click");
    FDNodeRateUs::show({}, {});
}

void FDMenuLayer::askToGoHome(Callback<> onYes, Callback<> onNo)
{
    isDialogShowing_ = true;
    FDDialogLayer::showWithMessageText("Are you sure you \nwant to return to \nthe main menu?",
                                       director().runningScene(), answerThatGoesHome(std::move(onYes)),
                                       answer(std::move(onNo)));
}

Callback<> FDMenuLayer::answer(Callback<> also)
{
    // The dialog belongs to the scene, not to this menu.
    return [menu = Weak(this), also = std::move(also)] {
        // If the menu has gone before the answer comes, neither the flag nor the callback is
        // touched.
        if (!menu)
            return;
        menu->isDialogShowing_ = false;
        also();
    };
}

// After a yes to the back key the order is: the flag is lowered, onGoHome runs, and the home
// screen opens through the fade with an ad.
Callback<> FDMenuLayer::answerThatGoesHome(Callback<> first)
{
    return answer([first = std::move(first)] {
        first();
        openScreen<FDHomeScene>(fadeWithAd);
    });
}

} // namespace lantern
