// A scene of plain squares, one for each gesture, on which the scripted player itself is tested. It goes on only when
// every square has had its gesture.
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentAccelerateShake.h"
#include "food_module/component/FDComponentMix.h"
#include "food_module/component/FDComponentPour.h"
#include "food_module/component/FDComponentRotate.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

// The scene ends through one shared count: adding a square raises it, finishing a square lowers
// it, and at zero the next button shows.
class PracticeScene : public FDBaseScene {
public:
    static Ref<PracticeScene> create() { return make<PracticeScene>(); }

    bool init() override
    {
        FDBaseScene::init();
        // Both eggs have the same name, so the script's egg rules fit either of them.
        addEgg(at(100, 700));
        addEgg(at(250, 700));
        addWhisk("whisk", at(450, 680));
        addWhisk("sponge", at(450, 480));
        addKnob();
        // The jug and the sieve join the count of squares only when this step runs.
        addStep([this] { addJugAndSieve(); });
        onNextScene = opener<PracticeScene>();
        return true;
    }

private:
    // Puts a square 700 units left of its place, lets it slide there in two seconds and counts it
    // in squaresLeft_. A square meant for x = 100 starts at x = -600. The caller must see to it
    // that finish() is called for the square, or the count never gets back to zero.
    Sprite* addSquare(const std::string& name, Vec2 position)
    {
        auto* square = addChildToContentLayer(Sprite::create(Texture::create(Image(100, 100, {240, 180, 60}))));
        square->setName(name);
        square->setPosition(position - Vec2{700, 0});
        square->run(moveTo(2, position));
        ++squaresLeft_;
        return square;
    }

    // A square must come here exactly once: a second call would use up another square's share of
    // the count, and the next button would show too early.
    void finish(Node* square)
    {
        square->removeFromParent();
        if (--squaresLeft_ == 0)
            menuLayer->showNextButton();
    }

    // An egg takes two gestures. Only when the drag is done does it get the component for taps,
    // and only the tap finishes it, so the script can tell the two stages apart by component.
    void addEgg(Vec2 position)
    {
        Sprite* egg = addSquare("egg", position);
        auto* drag = egg->attach(FDComponentTouchMoveToPosition::create(at(150, 450)));
        drag->setMaxDistanceToPosition(2);
        drag->onMoveToPositionDone = [this, egg] {
            egg->attach(FDComponentTouchClick::create())->onClick = [this, egg](const Touch&) { finish(egg); };
        };
    }

    void addWhisk(const std::string& name, Vec2 position)
    {
        Sprite* whisk = addSquare(name, position);
        auto* mix = whisk->attach(FDComponentMix::create());
        mix->setMixType(FDComponentMix::MixType::distance, 3000);
        mix->onMixDone = [this, whisk, mix] {
            whisk->removeComponent(mix);
            finish(whisk);
        };
    }

    void addKnob()
    {
        Sprite* knob = addSquare("knob", at(320, 200));
        knob->attach(FDComponentRotate::create())->onReachTarget = [this, knob](const Touch&) { finish(knob); };
    }

    void addJugAndSieve()
    {
        Sprite* jug = addSquare("jug", at(200, 500));
        auto* pour = jug->attach(FDComponentPour::create());
        pour->onPourFinished = [this, jug] { finish(jug); };
        pour->beginAccelerate(-70);

        Sprite* sieve = addSquare("sieve", at(450, 500));
        auto* shake = sieve->attach(FDComponentAccelerateShake::create());
        shake->setEnabled(true);
        shake->onShakeEnded = [this, sieve] { finish(sieve); };
    }

    int squaresLeft_ = 0;
};

void play(ScriptedPlayer& player, Style style)
{
    const bool second = style == Style::second;
    // The script must cope with a question that it did not ask for.
    player.pressBack();
    // The second style uses other gestures for the whisk, the sponge and the jug. The knob is
    // gripped at 0.9 of its height, 40 units from the middle of a 100 unit square, which gives the
    // turn an arm. The sieve waits until no jug takes taps.
    player.follow({
        when(named("egg").with<FDComponentTouchMoveToPosition>()).dragTo(at(150, 450)),
        when(named("egg").with<FDComponentTouchClick>()).tap(),
        second ? when(named("whisk")).stirAt(at(400, 700)) : when(named("whisk").touchable()).stir(),
        second ? when(named("sponge")).sweep(named("sponge")) : when(named("sponge")).rub({80, 0}),
        when(carrying<FDComponentRotate>().grippedAt({0.5, 0.9})).turn(180),
        second ? when(named("jug")).tilt(-1) : when(named("jug")).tap(),
        when(named("sieve")).unless(named("jug").with<FDComponentTouchClick>()).shake(),
    });
}

const StepScript<PracticeScene> script(play);

} // namespace
} // namespace lantern
