/*
 * Builds the home screen and runs its opening as a chain: the logo falls, its landing starts the
 * play button's spin, and a press on that button opens the story. Ads are asked for half a second
 * after the screen is built, each kind only if the ads manager allows it. The flag isPopupOpen_ is
 * shared by the more-games callbacks and the exit question, and keeps the back key from opening
 * that question twice. The play button must exist before the logo is dropped, because the end of
 * the fall uses it.
 */
#include "screens/FDHomeScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Address.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "food_module/Kitchen.h"
#include "food_module/layer/FDDialogLayer.h"
#include "food_module/services/FDAdsLoadingLayer.h"
#include "food_module/services/FDAdsManager.h"
#include "framework/NUVMoreGameButton.h"
#include "framework/NUVMoreGameManager.h"
#include "screens/FDNodeRateUs.h"
#include "screens/StoryScene.h"

namespace lantern {
namespace {

constexpr int sceneryZ = 1;
constexpr int logoZ = 2;
constexpr int buttonZ = 20;
constexpr double adDelay = 0.5;
constexpr int bannerLayout = 167;

void showCrossAd()
{
    AdsManager::getInstance().showAds(ADS_TYPE::crossPromotion);
    // Cleared when the ad is asked for, not when the delay begins, so the flag stays up until the
    // request has been made.
    homeCrossAdPending = false;
}

void showBanner()
{
    AdsManager& ads = AdsManager::getInstance();
    ads.showAds(ADS_TYPE::banner);
    ads.setLayoutBanner(bannerLayout);
    ads.setVisiable(ADS_TYPE::banner, true);
}

void askForRating()
{
    sounds().playSoundWithKey("common_button_click");
    FDNodeRateUs::show({}, {});
}

void openPrivacyPage()
{
    sounds().playSoundWithKey("common_button_click");
    openAddress(launchSettings().privacyAddress);
}

} // namespace

Ref<FDHomeScene> FDHomeScene::create()
{
    return make<FDHomeScene>();
}

bool FDHomeScene::init()
{
    if (!FDBaseScene::init())
        return false;
    menuLayer->setVisible(false);
    menuLayer->removeMoreGameButton();
    // The back key is answered by this screen's own listener, added in listenToKeys, so the menu's
    // must not answer it as well.
    menuLayer->removeKeypadEventListener();

    requestAds();
    addMoreGamesButton();
    addButtons();
    dropLogo();
    listenToKeys();
    addScenery();
    sounds().playBgmWithKey("bgm");
    return true;
}

void FDHomeScene::onEnter()
{
    FDBaseScene::onEnter();
    library().sendScreenEvent("food1.0_home");
}

void FDHomeScene::requestAds()
{
    if (FDAdsManager::getInstance().isShowCrossAds() && homeCrossAdPending)
        run(after(adDelay, showCrossAd));
    if (FDAdsManager::getInstance().isShowBannerAds())
        run(after(adDelay, showBanner));
}

void FDHomeScene::addMoreGamesButton()
{
    const auto button = NUVMoreGameButton::create(false);
    button->showButton(this, true);
    button->setClickCall([](NUVMoreGameButton*) { library().showMoreGames(); });
    button->setPosition(button->position() + Vec2{0, 30});

    // Makes a callback that sets the flag to the given value. It holds the screen weakly because
    // the manager is shared and keeps the callback after this screen is gone; then it does
    // nothing.
    const auto notePopup = [this](bool open) {
        return [home = Weak(this), open] {
            if (home)
                home->isPopupOpen_ = open;
        };
    };
    NUVMoreGameManager::getInstance().onShown = notePopup(true);
    NUVMoreGameManager::getInstance().onClosed = notePopup(false);
}

void FDHomeScene::addButtons()
{
    playButton_ = add(Button::create("ui/home/home_btn_play.png", [this] { play(); }), buttonZ);
    // At scale 0 the button cannot be seen while the logo falls; spinPlayButtonIn grows it.
    playButton_->setScale(0);
    playButton_->setPosition(at(320, 262));

    auto* rate = add(Button::create("ui/home/home_btn_rate.png", askForRating), buttonZ);
    rate->setPosition({84 + getDesignOffsetX(), 575});

    auto* privacy = add(Button::create("ui/home/home_btn_privacy.png", openPrivacyPage), buttonZ);
    // Keeps a gap of 20 to the top and right edges whatever the picture's size: the centre of a
    // button of 80 by 60 lies 60 left of the corner and 50 below it.
    privacy->setPosition(contentSize().at({1, 1}) - privacy->contentSize().centre() - Vec2{20, 20});
}

void FDHomeScene::dropLogo()
{
    auto* logo = add(Sprite::create("ui/home/home_logo.png"), logoZ);
    const Vec2 place = at(320, 756);
    // Starts above the top edge by the logo's whole height, so that nothing of it shows before the
    // fall.
    logo->setPosition({place.x, contentSize().height + logo->contentSize().height});
    logo->run(sequence(eased(ease::bounceOut, moveTo(1, place)), call([this] { spinPlayButtonIn(); })));
}

void FDHomeScene::spinPlayButtonIn()
{
    sounds().playSoundWithKey("voice_title");
    // Turning by 180 from -180 ends upright at 0, just as the button reaches full size. After that
    // it swells to 1.2 and back for ever, three seconds a round.
    playButton_->setRotation(-180);
    playButton_->run(sequence(delay(0.1), eased(ease::exponentialOut, together(scaleTo(1.2, 1), rotateBy(1.2, 180))),
                              forever(sequence(scaleTo(1.5, 1.2), scaleTo(1.5, 1)))));
}

void FDHomeScene::listenToKeys()
{
    const auto keys = make<KeyListener>();
    keys->onPressed = [this](Key key) { onKeyPresse(key); };
    keys->onReleased = [this](Key key) { onKeyRelease(key); };
    addListener(keys);
}

void FDHomeScene::addScenery()
{
    auto* scenery = add(Skeleton::create("res/home_mosk/home.ExportJson"), sceneryZ);
    scenery->setPosition(contentSize().at({0.5, 0}));
    scenery->run(repeat(2, after(1, [scenery] { scenery->play("Animation1"); })));
}

void FDHomeScene::play()
{
    // The first press sets the flag, so further presses while the story opens neither play the
    // sound nor open it again.
    if (std::exchange(isBusy, true))
        return;
    sounds().playSoundWithKey("common_play");
    if (FDAdsManager::getInstance().isShowBannerAds())
        AdsManager::getInstance().setVisiable(ADS_TYPE::banner, true);
    openScreen<StoryScene>();
}

void FDHomeScene::onKeyPresse(Key key)
{
    // A press is only logged. The exit question waits for the release.
    if (key == Key::back)
        logDebug("zq:->Home Key press");
}

void FDHomeScene::onKeyRelease(Key key)
{
    if (key != Key::back || isPopupOpen_ || !FDAdsLoadingLayer::s_enableBackClick)
        return;
    // Set before the dialog is shown, so that another release of the key cannot stack a second
    // one. The last callback below clears it again.
    isPopupOpen_ = true;
    FDDialogLayer::showWithMessageText(
        "Are you sure you \nwant to exit game?", director().runningScene(), [] { director().end(); },
        [this] { isPopupOpen_ = false; });
}

} // namespace lantern
