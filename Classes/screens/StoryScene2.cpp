/*
 * Shows the second page from one layout file, whose parts are found by their numbered names. The
 * pictures drop in one after another while the decorations sway, and a timer started in init opens
 * the street after 25 seconds.
 */
#include "screens/StoryScene2.h"

#include "engine/animation/Layout.h"
#include "engine/core/Random.h"
#include "food_module/Kitchen.h"
#include "screens/ChooseFoodScene.h"
#include "screens/StorySkipping.h"
#include "screens/Swaying.h"

namespace lantern {
namespace {

constexpr double pageDuration = 25;
constexpr int pictureCount = 8;
constexpr double pictureInterval = 2;
constexpr double dropDepth = 1000;
constexpr int decorationCount = 2;
constexpr double swayAngle = 13;
constexpr double swaySeconds = 2;

void dropIn(Node& picture, double wait)
{
    picture.setOpacity(0);
    picture.setDepth(dropDepth);
    // The picture shrinks to 0.8 as it falls, then springs back to full size, like something that
    // hits the page.
    picture.run(sequence(delay(wait), together(scaleTo(0.2, 0.8), fadeIn(0.2), eased(ease::bounceOut, depthTo(0.2, 0))),
                         eased(ease::bounceOut, scaleTo(0.1, 1))));
}

void sway(Node& decoration)
{
    // The random wait keeps the decorations from swinging in step.
    decoration.run(sequence(delay(randomReal(0, 2)), swaying(swayAngle, swaySeconds)));
}

} // namespace

Ref<StoryScene2> StoryScene2::create()
{
    return make<StoryScene2>();
}

bool StoryScene2::init()
{
    if (!Layer::init())
        return false;
    addSkipButtonIfStoryWasSeen(*this);
    // Stored after the button's check, so a first viewing has no skip button on this page either.
    rememberStoryWasSeen();

    auto* page = add(Layout::create(pageFile), 1);
    page->setPosition(contentSize().centre());
    // The pictures start at 2, 4 and so on up to 16 seconds, which leaves time before the page
    // ends.
    for (int number = 1; number <= pictureCount; ++number)
        dropIn(*page->part(numbered("pic%d", number)), number * pictureInterval);
    sounds().playSoundWithKey("voice_openingstory_scene2");
    for (int number = 1; number <= decorationCount; ++number)
        sway(*page->part(numbered("Sprite%d", number)));

    run(after(pageDuration, opener<ChooseFoodScene>()));
    return true;
}

} // namespace lantern
