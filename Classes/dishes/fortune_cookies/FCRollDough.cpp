#include "dishes/fortune_cookies/FCRollDough.h"

#include "dishes/common/Fireworks.h"
#include "dishes/common/Stirring.h"
#include "dishes/fortune_cookies/FCCutDough.h"
#include "dishes/fortune_cookies/FCMixFlour.h"
#include "engine/render/TextureCache.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr std::string_view flourFormat = "res/fortune cookie_cut/4/flour%d.png";
constexpr std::string_view doughFormat = "res/fortune cookie_cut/4/dough%d.png";
constexpr int lastPicture = 6;
constexpr double travelPerPicture = 12000;
constexpr double crossFadeSeconds = 0.5;

constexpr Vec2 boardPlace{320, 436};
constexpr int boardZ = 3;
constexpr int pinZ = 10;

} // namespace

Ref<FCRollDough> FCRollDough::create()
{
    return make<FCRollDough>();
}

bool FCRollDough::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg2.png");
    onPreviousScene = opener<FCMixFlour>();
    onNextScene = opener<FCCutDough>();

    addSpriteToContentLayer("res/fortune cookie_cut/4/board.png", at(boardPlace), boardZ);
    flour_ = addSpriteToContentLayer(numbered(flourFormat, 1), at(boardPlace), boardZ);
    wobbler_ = addChildToContentLayer(Node::create(), boardZ);
    wobbler_->setPosition(at(boardPlace));
    dough_ = wobbler_->add(Sprite::create(numbered(doughFormat, 1)));
    unpackNextPictures();

    pin_ = addSpriteToContentLayer("res/fortune cookie_cut/4/stick.png", {}, pinZ);
    FDActionHelper::moveInToScene(pin_, at(320, 787), ActionDirection::left, [this] { awaitRolling(); });
    return true;
}

void FCRollDough::awaitRolling()
{
    mix_ = pin_->attach(FDComponentMix::create());
    mix_->setMoveArea({{20, 120}, {contentSize().width - 40, contentSize().height - 140}});
    mix_->setMixSoundFile("Rolling pin.mp3");
    mix_->setMixType(FDComponentMix::MixType::distance, travelPerPicture);
    mix_->onMixDone = [this] { flatten(); };

    wobbler_->run(forever(FDActionHelper::createRollJelly()));
    runWhileHeld(mix_, {wobbler_});
}

void FCRollDough::flatten()
{
    if (rollIndex_ > lastPicture)
        return;
    const int number = rollIndex_++;
    const auto finishIfFlat = [this, number] {
        if (number == lastPicture)
            finish();
    };
    fdUtils::gradientChangeTexture(flour_, numbered(flourFormat, number), {}, crossFadeSeconds);
    fdUtils::gradientChangeTexture(dough_, numbered(doughFormat, number), finishIfFlat, crossFadeSeconds);
    unpackNextPictures();
}

void FCRollDough::unpackNextPictures()
{
    nextPictures_.clear();
    if (rollIndex_ > lastPicture)
        return;
    for (const std::string_view format : {flourFormat, doughFormat})
        nextPictures_.push_back(textures().get(numbered(format, rollIndex_)));
}

void FCRollDough::finish()
{
    sounds().playSoundWithKey("voice_fourtunecookie_rollingpin_roll_welldone");
    mix_->setEnabled(false);
    FDActionHelper::moveOutofSceneAndRemoveSelf(pin_, ActionDirection::right);
    wobbler_->pauseActions();
    showFireworks(this, at(boardPlace));
    menuLayer->showNextButton();
}

} // namespace lantern
