/*
 * Plays the first page on timers that all start in init: three fireworks, the preparing of the
 * second page and the turn to it. The skeleton and the voice start at once. Preparing begins two
 * seconds before the turn, so that the pictures can be unpacked and handed over in time.
 */
#include "screens/StoryScene.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/PageTurnTransition.h"
#include "engine/render/Renderer.h"
#include "food_module/Kitchen.h"
#include "screens/StoryScene2.h"
#include "screens/StorySkipping.h"

namespace lantern {
namespace {

constexpr double pageDuration = 22;
constexpr double turnDuration = 1;
/// Long enough for the workers to unpack the next page's pictures.
constexpr double unpackingLead = 2;
constexpr int fireworkCount = 3;
constexpr double fireworkInterval = 2;

Ref<Transition> pageTurn(const Ref<Scene>& next)
{
    return PageTurnTransition::create(turnDuration, next);
}

} // namespace

Ref<StoryScene> StoryScene::create()
{
    return make<StoryScene>();
}

bool StoryScene::init()
{
    if (!Layer::init())
        return false;
    addFestival();
    soundFireworks();
    addSkipButtonIfStoryWasSeen(*this);
    sounds().playSoundWithKey("voice_openingstory_scene1");
    // With a page of 22 seconds and a lead of 2, this runs at 20 seconds.
    run(after(pageDuration - unpackingLead, [this] { prepareNextPage(); }));
    run(after(pageDuration, opener<StoryScene2>(pageTurn)));
    return true;
}

void StoryScene::prepareNextPage()
{
    nextPage_ = Layout::create(StoryScene2::pageFile);
    // Where that page lies, so that what the turn shows first is what goes to the driver.
    nextPage_->setPosition(contentSize().centre());
    // The handover is tried again every frame until it reports success, and then the timer stops
    // itself. Nothing waits for it: the page turns at its own time.
    startTimer("handOverNextPage", everyFrame, [this](double) {
        if (renderer().handOver(*nextPage_))
            stopTimer("handOverNextPage");
    });
}

void StoryScene::addFestival()
{
    auto* festival = add(Skeleton::create("res/open_cut/open0/open0.ExportJson"), 1);
    festival->setPosition(contentSize().at({0.5, 0}));
    festival->play("1_Copy4", Repeat::once);
    festival->bone("Layer1")->setDisplay(ParticleSystem::create("particle/firecrackers.plist"));
}

void StoryScene::soundFireworks()
{
    // The sounds start at 2, 4 and 6 seconds.
    for (int number = 1; number <= fireworkCount; ++number)
        run(after(number * fireworkInterval, [number] { sounds().playSound(numbered("Firework %d.mp3", number)); }));
}

} // namespace lantern
