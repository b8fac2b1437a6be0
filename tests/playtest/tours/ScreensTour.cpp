// Every screen around the cooking: from the launch through the story to the street, along it and back, and on with a
// sample dish to the serving, the meal and the request for a rating.
#include "engine/animation/Skeleton.h"
#include "playtest/steps/screens/Serving.h"
#include "screens/ChooseFoodScene.h"
#include "screens/CustomScroll.h"

namespace lantern {
namespace {

// The check that the button is absent and the tap on it share this query, so both look for the
// same picture.
const Query skipButton = picture("public_btn_skip.png");

// Expects the home screen to be coming or already there and leaves the player on StoryScene, which
// is where both callers go on from.
void pressPlay(ScriptedPlayer& player)
{
    player.waitForScreen("FDHomeScene");
    // The home screen ignores its play button until the logo has landed, so a tap made straight
    // away would be lost.
    player.wait(3);
    player.shot("home");
    player.tap(picture("home_btn_play.png"));
    player.waitForScreen("StoryScene");
}

void watchWholeStory(ScriptedPlayer& player)
{
    pressPlay(player);
    for (const char* screen : {"StoryScene", "StoryScene2"}) {
        player.waitForScreen(screen);
        player.check(!ScriptedPlayer::sees(skipButton), "the story cannot be skipped the first time");
        // The waits add up: the shots fall 6.5 and 18.5 seconds after the page is found, both
        // before the page gives way to the next screen.
        for (const double seconds : {6.5, 12.0}) {
            player.wait(seconds);
            player.shot("story");
        }
    }
    player.waitForScreen("ChooseFoodScene");
}

// Has to follow watchWholeStory, because the skip button appears only after the story's second
// page has been opened once. The way back to the home screen leads through the dialog that asks
// first.
void skipStory(ScriptedPlayer& player)
{
    player.tap(picture("public_btn_home.png"));
    player.tap(picture("popup_btn_yes.png"));
    pressPlay(player);
    player.shot("story with its skip button");
    player.tap(skipButton);
    player.waitForScreen("ChooseFoodScene", 2);
}

void strollToBothEnds(ScriptedPlayer& player)
{
    const Node& street = dynamic_cast<CustomScroll&>(player.waitFor(ofType<CustomScroll>())).container();
    const Node& customer = player.waitFor(ofType<Skeleton>());
    // The street glides towards negative x and a frame may step past a mark, so the condition is
    // "at most x" and not equality. -2304 is where the glide ends.
    for (const double x : {-110, -830, -1660, -2304}) {
        player.waitFor("the next house", [&] { return street.position().x <= x; });
        player.shot("street");
    }
    // The sign of scaleX tells which way the customer faces: negative on the way out, positive
    // once he has turned at the far end.
    player.waitFor("the customer to turn at the far end", [&] { return customer.scaleX() > 0; });
    player.shot("far end");

    // Five strokes of 520 make 2600, more than the 2304 between the two ends. The exact comparison
    // with 0 therefore also shows that the street stops at its start instead of following the
    // finger further.
    for (int stroke = 0; stroke < 5; ++stroke)
        player.drag(at(60, 700), at(580, 700));
    player.check(street.position().x == 0, "the street can be dragged back to its start");
    player.waitFor("the customer to turn at the start", [&] { return customer.scaleX() < 0; });
}

// The style decides the branch: second leads to ServeScene, first to FREat.
void chooseWithSampleDish(ScriptedPlayer& player, Style style)
{
    prepareSampleDish(player);
    player.open("ChooseServeOrEat");
    player.playStep(style);
}

void serveTwice(ScriptedPlayer& player)
{
    chooseWithSampleDish(player, Style::second);
    player.waitForScreen("ServeScene");
    for (int serving = 0; serving < 2; ++serving) {
        player.perform(handOverPlate());
        // The customer returns for another plate only after the third heart, so the second round
        // of the outer loop depends on these taps.
        for (int heart = 0; heart < 3; ++heart)
            player.perform(tapHeart());
    }
    // Two servings leave the index at 1; it moves to 2 after next is pressed.
    player.check(ChooseFoodScene::npcIndex == 1, "the same customer comes back for more");
    player.pressNext();
    player.waitForScreen("ChooseFoodScene");
    player.check(ChooseFoodScene::npcIndex == 2, "the serving brings the second customer");
    player.shot("second customer");
}

void eatAndRate(ScriptedPlayer& player)
{
    chooseWithSampleDish(player, Style::first);
    player.waitForScreen("FREat");
    player.tap(at(350, 335));
    player.pressNext();
    player.wait(1);
    player.shot("asks for a rating");
    // Answering no closes the request without opening the store, so the tour stays in the game.
    player.tap(named("no"));
    player.waitForScreen("ChooseFoodScene");
    player.check(ChooseFoodScene::npcIndex == 3, "the meal brings the third customer");
    player.shot("third customer");
}

// The order matters: the story must be seen before it can be skipped, and the customer index runs
// from 1 through 2 to 3 across the last two parts.
void play(ScriptedPlayer& player)
{
    watchWholeStory(player);
    skipStory(player);
    strollToBothEnds(player);
    serveTwice(player);
    eatAndRate(player);
}

const Tour tour("screens", play);

} // namespace
} // namespace lantern
