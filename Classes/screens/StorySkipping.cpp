/*
 * Keeps a stored flag that says whether the story has been seen, and adds a skip button to a story
 * screen only if it is set.
 */
#include "screens/StorySkipping.h"

#include "engine/files/Settings.h"
#include "engine/ui/Button.h"
#include "food_module/layer/OpenScreen.h"
#include "food_module/services/FDSoundManager.h"
#include "screens/ChooseFoodScene.h"

namespace lantern {
namespace {

constexpr std::string_view seenKey = "isShowStory";
constexpr int buttonZ = 10;
constexpr Vec2 margin{10, 10};

void skip(Layer& screen)
{
    // The page may already be changing by itself; a tap then must not open a second screen.
    if (director().isChangingScene())
        return;
    // Otherwise a firework could still go off during the fade.
    screen.stopAllActions();
    // Stopping the actions holds back only what has yet to start; this ends the sounds already
    // playing.
    sounds().stopAllEffect();
    openScreen<ChooseFoodScene>();
}

} // namespace

void rememberStoryWasSeen()
{
    storeBool(seenKey, true);
}

void addSkipButtonIfStoryWasSeen(Layer& screen)
{
    if (!storedBool(seenKey))
        return;
    // The button is the screen's own child and keeps only a reference to it, so it must not
    // outlive the screen.
    auto* button = screen.add(Button::create("ui/public/public_btn_skip.png", [&screen] { skip(screen); }), buttonZ);
    button->setPosition(screen.contentSize().at({1, 1}) - button->contentSize().centre() - margin);
}

} // namespace lantern
