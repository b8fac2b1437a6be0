// Fortune cookies, twice: first by taps and with the spoon, then by tilting and shaking and with the mixer. The script
// of the note step makes its own claims about the saved picture, the top of the stack and the reset button.
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "food_module/component/FDComponentMix.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "playtest/steps/fortune_cookies/MixingRules.h"
#include "playtest/tours/DishRounds.h"

namespace lantern {
namespace {

void mix(ScriptedPlayer& player, Style style)
{
    const auto rules = mixingRules(style);
    player.followUntil(picture("salt_content.png"), rules);
    player.wait(0.4);
    player.shot("salt falls");

    player.followUntil(picture("table_flour.png"), rules);
    // The sieve takes one tap only.
    player.check(ScriptedPlayer::sees(carrying<FDComponentTouchClick>()) == (style == Style::second),
                 "the flour is sifted by a tap, then by shaking");
    player.waitFor(picture("tools_icon_stirrer2.png"));
    player.wait(0.8);
    player.shot("tools");

    player.followUntil(carrying<FDComponentMix>(), rules);
    player.check(ScriptedPlayer::sees(picture(pick(style, "stirrer00.png", "1-3/stirrer?.png"))),
                 "the dough is stirred with the spoon, then with the mixer");
}

/// A note, one of the printed ones or the child's own, fully grown and wholly on the screen of the eaten cookie.
bool showsFortune()
{
    if (ScriptedPlayer::screenName() != "FCEat")
        return false;
    const Rect screen = director().visibleRect();
    const auto isGrownAndOnScreen = [&screen](Node& note) {
        return note.scaleX() > 0.99 && screen.united(boxOnScreen(note)) == screen;
    };
    const Query printed = picture("7-1/paper/?.png").where(isGrownAndOnScreen);
    const Query drawn = picture(std::string(dishes::fortuneCookies.savedPicture)).where(isGrownAndOnScreen);
    return ScriptedPlayer::sees(printed) || ScriptedPlayer::sees(drawn);
}

void cook(ScriptedPlayer& player, Style style, Weak<Texture>& earlierNote)
{
    player.waitForScreen("FCMixFlour");
    mix(player, style);
    player.playUntil("FCPasteTip", style);

    const Ref<Texture> note = dynamic_cast<Sprite&>(player.waitFor(picture("FortuneCookieTip.png"))).texture();
    player.check(note.get() != earlierNote.get(), "the stack holds the new note, not the old");
    earlierNote = note;
}

void play(ScriptedPlayer& player)
{
    Weak<Texture> note;
    bool fortuneShown = false;
    player.onFrame = [&fortuneShown](double) { fortuneShown = fortuneShown || showsFortune(); };
    tourDish(player, FoodHouse::cookies, dishes::fortuneCookies,
             [&note](ScriptedPlayer& baker, Style style) { cook(baker, style, note); });
    player.onFrame = nullptr;
    player.check(fortuneShown, "the eaten cookie shows its fortune");
}

const Tour tour("cookies", play);

} // namespace
} // namespace lantern
