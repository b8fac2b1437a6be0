#include "dishes/fortune_cookies/FCRoastCookie.h"

#include "dishes/common/Fireworks.h"
#include "dishes/common/KnobWindow.h"
#include "dishes/fortune_cookies/CookieCount.h"
#include "dishes/fortune_cookies/FCMakeCookie.h"
#include "dishes/fortune_cookies/FCWriteWord.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr int knobCount = 2;
constexpr double woundUp = 180;
constexpr double extraBakingSeconds = 3;

} // namespace

Ref<FCRoastCookie> FCRoastCookie::create()
{
    return make<FCRoastCookie>();
}

bool FCRoastCookie::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg4.png");
    onPreviousScene = opener<FCMakeCookie>();
    onNextScene = opener<FCWriteWord>();

    oven_ = addChildToContentLayer(Layout::create("ui/studio/cookie_toaster.csb"));
    oven_->setPosition(at(320, 480));
    run(after(0.3, [this] { openWindow(); }));
    return true;
}

void FCRoastCookie::openWindow()
{
    sounds().playSoundWithKey("fourtunecookie_timewindow_popup");
    window_ = KnobWindow::create("ui/studio/cookie_rotater.csb", "fourtunecookie_settime_welldone");
    addChildToContentLayer(window_, KnobWindow::overProps)->open();
    for (int number = 1; number <= knobCount; ++number)
        window_->awaitTurn(numbered("rotater%d", number), [this, number] { countKnob(number); });
}

void FCRoastCookie::countKnob(int number)
{
    window_->part(numbered("hint%d", number))->setVisible(false);
    oven_->part("rotater1")->setRotation(woundUp);
    if (++knobsSet_ == knobCount)
        window_->close([this] { bake(); });
}

void FCRoastCookie::bake()
{
    const double seconds = tuning().getMixDuration() + extraBakingSeconds;
    sounds().playSoundWithKey("voice_fourtunecookie_settime_welldone");
    ovenSound_.start();
    for (int number = 1; number <= cookieCount; ++number) {
        auto* cookie = oven_->part<Sprite>(numbered("cookie%d", number));
        fdUtils::gradientChangeTexture(cookie, "res/fortune cookie_cut/7-0/cookie2.png", {}, seconds);
    }
    oven_->part("rotater1")->run(sequence(rotateBy(seconds, -woundUp), call([this] { finish(); })));
}

void FCRoastCookie::finish()
{
    ovenSound_.stop();
    sounds().playSoundWithKey("ding");
    sounds().playSoundWithKey("voice_fourtunecookie_oven_stop");
    menuLayer->showNextButton();
    showFireworks(oven_->part("oven1_1"));
}

} // namespace lantern
