// From the launch through the logo to the home screen; then a bare step scene, left in each of the three ways.
#include "food_module/Kitchen.h"
#include "food_module/layer/FDDialogLayer.h"
#include "playtest/Playtest.h"
#include "screens/FDHomeScene.h"

namespace lantern {
namespace {

// A step scene whose stages do nothing but count themselves and bring the next button back, so
// that the tour tests the frame around a step without any cooking.
struct BareStep : FDBaseScene {
    static constexpr int stageCount = 2;

    static Ref<BareStep> create() { return make<BareStep>(); }

    bool init() override
    {
        FDBaseScene::init();
        setBackground("res/bg_cut/bg1.png");
        // A press of next runs one of these in turn. Once both have run, the following press takes
        // onNextScene instead.
        for (int stage = 0; stage < stageCount; ++stage)
            addStep([this] { beginStage(); });
        onNextScene = opener<FDHomeScene>();
        // No stage has run yet at this point, so nothing else would show the button for the first
        // press.
        menuLayer->showNextButton();
        return true;
    }

    void beginStage()
    {
        ++stagesRun;
        // The second of delay leaves the button hidden long enough for goThroughStages to see that
        // the press has hidden it.
        run(after(1, [this] { menuLayer->showNextButton(); }));
    }

    int stagesRun = 0;
};

void watchLogo(ScriptedPlayer& player)
{
    player.waitForScreen("FDDefaultScene");
    player.wait(3);
    player.shot("logo");
    player.waitForScreen("FDHomeScene");
    player.check(player.hasHeard("loading"), "the logo plays its jingle");
}

// With two stages, presses one and two raise stagesRun to 1 and 2, and the third press, after the
// loop, goes home.
void goThroughStages(ScriptedPlayer& player)
{
    player.open("BareStep");
    for (int stage = 1; stage <= BareStep::stageCount; ++stage) {
        player.pressNext();
        player.check(player.screen<BareStep>().stagesRun == stage, "each press of next runs one stage");
        player.check(!ScriptedPlayer::sees(nextButton()), "the next button hides when it is pressed");
    }
    player.pressNext();
    player.waitForScreen("FDHomeScene");
}

void answer(ScriptedPlayer& player, const std::string& button)
{
    player.waitFor(text("*main menu?"));
    player.wait(1);
    player.shot("asks to go home");
    player.tap(picture(button));
    // Without this wait the next question could be asked while the old dialog is still on its way
    // out.
    player.waitUntilGone(ofType<FDDialogLayer>());
}

// Takes the way of asking as a callback, so the home button and the back key go through the same
// two answers.
void stayAndThenGoHome(ScriptedPlayer& player, const Callback<>& ask)
{
    player.open("BareStep");
    ask();
    answer(player, "popup_btn_no.png");
    // A scene change started by mistake gets time to show here; checked at once, the old screen
    // would still be standing.
    player.wait(1);
    player.check(ScriptedPlayer::screenName() == "BareStep", "the answer no stays in the step");
    ask();
    answer(player, "popup_btn_yes.png");
    player.waitForScreen("FDHomeScene");
}

void play(ScriptedPlayer& player)
{
    watchLogo(player);
    goThroughStages(player);
    stayAndThenGoHome(player, [&player] { player.tap(picture("public_btn_home.png")); });
    stayAndThenGoHome(player, [&player] { player.pressBack(); });
}

const StepScript<BareStep> bareStep([](ScriptedPlayer& player, Style) { player.follow({}); });
const Tour tour("shell", play);

} // namespace
} // namespace lantern
