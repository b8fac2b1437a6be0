// Scenes with faults, to test that the scripted player reports them.
#include "engine/audio/Audio.h"
#include "food_module/Kitchen.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

/// Misses a picture, and leaves a loop and a node behind.
struct UntidyScene : FDBaseScene {
    static Ref<UntidyScene> create() { return make<UntidyScene>(); }

    bool init() override
    {
        FDBaseScene::init();
        setBackground("no_such_picture.png");
        audio().playEffect("Liquid mixing.mp3", true);
        const Ref<Node> hoarder = add(Node::create());
        hoarder->setName("hoarder");
        hoarder->onEntered = [hoarder] {};
        menuLayer->showNextButton();
        onNextScene = [] { director().replaceScene(Scene::create()); };
        return true;
    }
};

/// Cannot be finished.
struct StuckScene : FDBaseScene {
    static Ref<StuckScene> create() { return make<StuckScene>(); }

    bool init() override
    {
        add(Node::create())->setName("brick");
        return FDBaseScene::init();
    }
};

void play(ScriptedPlayer& player, Style /*style*/)
{
    player.follow({when(named("brick")).tap(), when(named("mortar")).tap()});
}

const StepScript<UntidyScene> untidy(play);
const StepScript<StuckScene> stuck(play);

} // namespace
} // namespace lantern
