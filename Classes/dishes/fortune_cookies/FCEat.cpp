/*
 * Serves a fortune cookie and ends the meal with a random note. init registers revealFortune for
 * the moment the cookie is eaten; the note's own action sequence then calls finishEat, so the meal
 * closes only after the note has shrunk away.
 */
#include "dishes/fortune_cookies/FCEat.h"

#include "dishes/fortune_cookies/FCPasteTip.h"
#include "dishes/fortune_cookies/Fortunes.h"
#include "engine/core/Random.h"
#include "food_module/Kitchen.h"
#include "screens/PlatedDish.h"
#include "screens/Tableware.h"

namespace lantern {
namespace {

constexpr int noteZ = 10;
constexpr double readingSeconds = 5;

Action springTo(double seconds, double scale)
{
    return eased(ease::elasticOut(0.7), scaleTo(seconds, scale));
}

} // namespace

Ref<FCEat> FCEat::create()
{
    return make<FCEat>();
}

bool FCEat::init()
{
    if (!DiningScene::init())
        return false;
    onPreviousScene = opener<FCPasteTip>();
    addSpriteToContentLayer("res/fortune cookie_cut/9/plat.png", at(350, 326), tablewareZ);
    initEatSprite(fortuneCookiePicture, at(350, 360), true);
    onEatFinished = [this] { revealFortune(); };
    return true;
}

void FCEat::revealFortune()
{
    // Notes are numbered from 0, so a batch of ten would use 0 to 9.
    const std::string fortune = fortunePicture(randomInt(0, fortuneCount - 1));
    Sprite* note = addSpriteToContentLayer(fortune, contentSize().centre(), noteZ);
    note->setScale(0);
    sounds().playSoundWithKey("fourtunecookie_notes_popup");
    // finishEat comes after about 8 seconds: 2.5 to spring open, 5 for reading and 0.5 to shrink.
    note->run(sequence(springTo(2.5, 1), delay(readingSeconds), springTo(0.5, 0), call([this] { finishEat(); }),
                       removeSelf()));
    cheer();
}

} // namespace lantern
