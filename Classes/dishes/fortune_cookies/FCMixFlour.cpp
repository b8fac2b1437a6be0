#include "dishes/fortune_cookies/FCMixFlour.h"

#include "dishes/common/CookingBar.h"
#include "dishes/common/Stirring.h"
#include "dishes/fortune_cookies/FCRollDough.h"
#include "engine/animation/ParticleSystem.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentAccelerateShake.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/node/FDNodeBowl.h"
#include "food_module/process/FDProcessAddButter.h"
#include "food_module/process/FDProcessAddFlour.h"
#include "food_module/process/FDProcessAddSalt.h"
#include "food_module/process/FDProcessAddWater.h"

namespace lantern {
namespace {

constexpr int ingredientZ = 6;
constexpr int sieveZ = 10;
constexpr int toolZ = 11;

constexpr std::string_view slideInSound = "fourtunecookie_water_in";
constexpr std::string_view popUpSound = "fourtunecookie_iapwindow_popup";
constexpr std::string_view flourSoundFile = "Pour flour.mp3";

constexpr Vec2 roomForFlour{-90, 0};
constexpr int stirGoals = 5;
constexpr int goalOfEncouragement = 3;
constexpr double secondsSavedByMixer = 3;
constexpr double stirAreaMargin = 150;
constexpr double dissolveSeconds = 2;

std::string picture(std::string_view name)
{
    return "res/fortune cookie_cut/1-3/" + std::string(name);
}

} // namespace

Ref<FCMixFlour> FCMixFlour::create()
{
    return make<FCMixFlour>();
}

FCMixFlour::~FCMixFlour()
{
    sounds().stopAllLoopEffect();
}

bool FCMixFlour::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg1.png");
    onPreviousScene = opener<FCMixFlour>();
    onNextScene = opener<FCRollDough>();

    bowl_ = addChildToContentLayer(FDNodeBowl::create(picture("bowl1_0.png"), picture("bowl1_1.png")));
    bowl_->setPosition(at(264, 330));
    batter_ = bowl_->addContent(picture("bowl_water.png"), "water", 1);
    batter_->setScale(0);
    addWater();
    return true;
}

void FCMixFlour::onEnter()
{
    FDBaseScene::onEnter();
    library().sendScreenEvent("food1.0_core_fortunecookie");
}

void FCMixFlour::addWater()
{
    sounds().playSoundWithKey(slideInSound);
    auto* water = add(FDProcessAddWater::create());
    water->doProcess(this, "config/process/fc_water.plist", [this] { addSalt(); });
    water->onAddContent = [this] { growWater(); };
}

void FCMixFlour::growWater()
{
    fdUtils::changeAnchorPoint(batter_, {0.5, 0.3});
    batter_->run(scaleTo(tuning().getPourDuration(), 1));
}

void FCMixFlour::addSalt()
{
    sounds().playSoundWithKey("voice_fourtunecookie_water_pour");
    sounds().playSoundWithKey(slideInSound);
    add(FDProcessAddSalt::create())->doProcess(this, "config/process/fc_salt.plist", [this] { addButter(); });
}

void FCMixFlour::addButter()
{
    sounds().playSoundWithKey("voice_fourtunecookie_flour_pour");
    sounds().playSoundWithKey(slideInSound);
    auto* butter = add(FDProcessAddButter::create());
    butter->doProcess(this, "config/process/fc_butter.plist", [this] {
        sounds().playSoundWithKey("voice_fourtunecookie_butter_click");
        addFlour();
    });
    butter->onAddContent = [this](Sprite* piece) {
        fdUtils::changeNodeParent(piece, contentLayer, ingredientZ);
        getRegisterNodes().emplace_back(piece);
    };
}

void FCMixFlour::addFlour()
{
    shiftBowl(roomForFlour);
    sieve_ = addSpriteToContentLayer(picture("griddle_down.png"), {}, sieveZ);
    FDActionHelper::moveInToScene(sieve_, at(235, 651), ActionDirection::left);

    sounds().playSoundWithKey("fourtunecookie_flour_in");
    auto* flour = add(FDProcessAddFlour::create());
    flour->doProcess(this, "config/process/fc_flour.plist", [this] { awaitSifting(); });
    flour->onAddContent = [this] { fillSieve(); };

    sieveFlour_ = sieve_->add(Sprite::create(picture("flour_content.png")));
    sieveFlour_->setName("flour");
    sieveFlour_->setPosition(sieve_->contentSize().centre());
    sieveFlour_->setScale(0);
}

void FCMixFlour::shiftBowl(Vec2 offset)
{
    bowl_->run(moveBy(tuning().getMoveDuration(), offset));
    for (const auto& ingredient : getRegisterNodes())
        ingredient->run(moveBy(tuning().getMoveDuration(), offset));
}

void FCMixFlour::fillSieve()
{
    sounds().playLoopEffect(flourSoundFile);
    sieveFlour_->run(scaleTo(0.3, 1));
}

void FCMixFlour::awaitSifting()
{
    sounds().stopLoopEffect(flourSoundFile);
    sounds().playSoundWithKey("voice_fourtunecookie_flour_pour");
    const double seconds = tuning().getMixDuration();

    tableFlour_ = addSpriteToContentLayer(picture("table_flour.png"), at(203, 341), ingredientZ, true);
    fdUtils::fadeIn(tableFlour_, {}, seconds);
    sieveFlour_->run(scaleTo(seconds, 0));
    fallingFlour_ = sieve_->add(ParticleSystem::create("particle/shakePour.plist"), -1);
    fallingFlour_->setPosition(sieve_->contentSize().centre());
    fallingFlour_->setDuration(ParticleSystem::endless);
    pauseSifting();

    tips().showShakeDeviceTip(this, sieve_->position());
    auto* shake = sieve_->attach(FDComponentAccelerateShake::create());
    shake->setEnabled(true);
    shake->onShakeBegan = [this] { startSifting(); };
    shake->onShakeEnded = [this] { pauseSifting(); };
    sieve_->attach(FDComponentTouchClick::create())->onClick = [this](const Touch&) {
        lockSieve();
        startSifting();
    };
    sieve_->run(after(seconds, [this] { finishSifting(); }));
}

void FCMixFlour::startSifting()
{
    siftingSound_.start();
    tips().removeShakeDevcieTip();
    // A tap may come in the middle of a shake.
    if (!sieve_->hasAction(jiggle_))
        jiggle_ = sieve_->run(forever(FDActionHelper::createShakeAction(5)));
    tableFlour_->resumeActions();
    sieveFlour_->resumeActions();
    fallingFlour_->setVisible(true);
}

void FCMixFlour::pauseSifting()
{
    siftingSound_.stop();
    sieve_->stopAction(jiggle_);
    tableFlour_->pauseActions();
    sieveFlour_->pauseActions();
    fallingFlour_->setVisible(false);
}

void FCMixFlour::lockSieve()
{
    for (const auto& component : sieve_->components())
        component->setEnabled(false);
}

void FCMixFlour::finishSifting()
{
    pauseSifting();
    lockSieve();
    tips().removeShakeDevcieTip();
    sounds().playSoundWithKey("voice_fourtunecookie_sieve_shake");
    // The flour in the bowl keeps the opacity it has reached, but must be free to move with the bowl.
    tableFlour_->stopAllActions();
    tableFlour_->resumeActions();
    FDActionHelper::moveOutofSceneAndRemoveSelf(sieve_, ActionDirection::left, [this] { chooseTool(); });
}

void FCMixFlour::chooseTool()
{
    shiftBowl(-roomForFlour);
    sounds().playSoundWithKey(popUpSound);
    sounds().playSoundWithKey("voice_fourtunecookie_iapwindow_popup");
    showTools(
        "ui/tools/tools_icon_stirrer1.png", "ui/tools/tools_icon_bg1.png", "ui/tools/tools_icon_stirrer2.png",
        "ui/tools/tools_icon_bg2.png", [this] { showSpoon(); }, [this] { showMachine(); });
}

void FCMixFlour::showSpoon()
{
    bringIn({"stirrer00.png", {0.08, 0.2}, tuning().getMixTimeInterval(), {50, 180}, false});
}

void FCMixFlour::showMachine()
{
    bringIn({"stirrer0.png", {0.05, 0.05}, tuning().getMixTimeInterval() - secondsSavedByMixer, {100, 140}, true});
}

void FCMixFlour::bringIn(const Tool& tool)
{
    sounds().playSoundWithKey("voice_fourtunecookie_iapwindow_click");
    sounds().playSoundWithKey(popUpSound);
    bar_ = slideInStarBar(this, stirGoals * tool.secondsPerGoal);
    tool_ = addSpriteToContentLayer(picture(tool.picture), {}, toolZ);
    tool_->setAnchor(tool.anchor);
    FDActionHelper::moveInToScene(tool_, at(320, 350), ActionDirection::right, [this, tool] { awaitStirring(tool); });
}

void FCMixFlour::awaitStirring(const Tool& tool)
{
    const Size bowlSize = bowl_->contentSize();
    mix_ = tool_->attach(FDComponentMix::create());
    mix_->setMoveArea({bowl_->position() - bowlSize.centre() + tool.areaInset,
                       {bowlSize.width - stirAreaMargin, bowlSize.height - stirAreaMargin}});
    mix_->setMixType(FDComponentMix::MixType::time, tool.secondsPerGoal);
    mix_->onMixDone = [this] { countStir(); };

    // Not before now: after a quick choice the ingredients are still moving back with the bowl.
    std::vector<Weak<Node>> stirred{tool_.get()};
    for (const auto& ingredient : getRegisterNodes()) {
        ingredient->run(fadeOut(dissolveSeconds));
        stirred.emplace_back(ingredient);
    }
    if (tool.hasMotor)
        tool_->run(forever(FDActionHelper::createAnimate(picture("stirrer%d.png"), 0, 2)));
    runWhileHeld(mix_, stirred, bar_);
}

void FCMixFlour::countStir()
{
    if (++stirCount_ == goalOfEncouragement)
        sounds().playSoundWithKey("voice_fourtunecookie_stir");
    if (stirCount_ < stirGoals)
        fdUtils::gradientChangeTexture(batter_, numbered(picture("mixture%d.png"), stirCount_), {}, 0.5);
    else
        finishStirring();
}

void FCMixFlour::finishStirring()
{
    sounds().playSound("Good.mp3");
    mix_->setEnabled(false);
    tool_->stopAllActions();
    FDActionHelper::moveOutofSceneAndRemoveSelf(tool_, ActionDirection::right);
    FDActionHelper::moveOutofSceneAndRemoveSelf(bar_, ActionDirection::left);
    menuLayer->showNextButton();
}

} // namespace lantern
