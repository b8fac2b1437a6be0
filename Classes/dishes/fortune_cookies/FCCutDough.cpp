/*
 * Plays the cutting of six circles from a sheet of dough. A drop looks for an uncut mark near the
 * cutter: a hit runs cut and then countCut, which sends the cutter back for another or calls
 * finish, and a miss sends it straight back. uncutMarks_ decides what can still be hit, and
 * cutCount_ when the step ends. The drag is off from a hit until the cutter is home again.
 */
#include "dishes/fortune_cookies/FCCutDough.h"

#include "dishes/common/Fireworks.h"
#include "dishes/fortune_cookies/CookieCount.h"
#include "dishes/fortune_cookies/FCMakeCookie.h"
#include "dishes/fortune_cookies/FCRollDough.h"
#include "engine/animation/Layout.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMove.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr Vec2 boardPlace{320, 436};
constexpr Vec2 cutterPlace{320, 768};
// A drop has to be closer than this: 39 from a mark cuts it, 40 does not.
constexpr double reach = 40;

constexpr int boardZ = 3;
constexpr int sheetZ = 5;
constexpr int circleZ = 6;
constexpr int cutterZ = 6;

} // namespace

Ref<FCCutDough> FCCutDough::create()
{
    return make<FCCutDough>();
}

bool FCCutDough::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg2.png");
    onPreviousScene = opener<FCRollDough>();
    onNextScene = opener<FCMakeCookie>();

    addSpriteToContentLayer("res/fortune cookie_cut/4/board.png", at(boardPlace), boardZ);
    sheet_ = addChildToContentLayer(Layout::create("ui/studio/cut_dough.csb"), sheetZ);
    sheet_->setPosition(at(boardPlace));
    // Counting starts at 1 because the numbers go into part names such as line1 and round1.
    for (int number = 1; number <= cookieCount; ++number)
        uncutMarks_.push_back(number);

    sounds().playSoundWithKey("voice_fourtunecookie_cookiecutter_in");
    cutter_ = addSpriteToContentLayer("res/fortune cookie_cut/5/round_shape.png", {}, cutterZ);
    FDActionHelper::moveInToScene(cutter_, at(cutterPlace), ActionDirection::left, [this] { awaitDrag(); });
    return true;
}

void FCCutDough::awaitDrag()
{
    drag_ = cutter_->attach(FDComponentTouchMove::create());
    drag_->onTouchBeganFilter = [this](const Touch&) {
        // Caught on its way back, it would otherwise slide on under the finger.
        cutter_->stopAllActions();
        return true;
    };
    drag_->onMoveEnded = [this](const Touch&) { drop(); };
    drag_->onMoveCancelled = [this] { sendCutterBack(); };
}

void FCCutDough::drop()
{
    // Takes the first mark within reach in order of number, which need not be the nearest.
    const auto hit = std::ranges::find_if(uncutMarks_, [this](int number) {
        return mark(number)->worldPosition().distance(cutter_->position()) < reach;
    });
    if (hit != uncutMarks_.end())
        cut(*hit);
    else
        sendCutterBack();
}

void FCCutDough::cut(int number)
{
    drag_->setEnabled(false);
    // The number is a copy, so it stays valid after its entry is erased. Without the erasure a
    // later drop here would count the same mark twice.
    std::erase(uncutMarks_, number);
    mark(number)->run(fadeOut(0.2));
    const auto showCircle = [this, number] {
        circle(number)->run(sequence(fadeIn(0.3), call([this] { countCut(); })));
    };
    // The circle appears only after the cutter has reached the mark and shaken three times, and
    // the cut is counted only once the circle has faded in.
    cutter_->run(sequence(moveTo(0.3, mark(number)->worldPosition()),
                          call([] { sounds().playSoundWithKey("fourtunecookie_cookiecutter_cut"); }),
                          repeat(3, FDActionHelper::createShakeAction(5)), call(showCircle)));
}

void FCCutDough::countCut()
{
    // The fifth cut gives 5, below 6, and sends the cutter back; the sixth gives 6 and finishes.
    if (++cutCount_ < cookieCount)
        sendCutterBack([this] { drag_->setEnabled(true); });
    else
        finish();
}

// A miss passes no callback, since the drag was not switched off for it.
void FCCutDough::sendCutterBack(Callback<> done)
{
    cutter_->run(sequence(moveTo(0.5, at(cutterPlace)), call(std::move(done))));
}

void FCCutDough::finish()
{
    sounds().playSoundWithKey("voice_fourtunecookie_cookiecutter_cut");
    // The circles are parts of the sheet, so they move to the content layer first to stay behind
    // when it fades.
    for (int number = 1; number <= cookieCount; ++number)
        fdUtils::changeNodeParent(circle(number), contentLayer, circleZ);
    sheet_->run(fadeOut(0.3));
    FDActionHelper::moveOutofSceneAndRemoveSelf(cutter_, ActionDirection::right);
    showFireworks(this, at(boardPlace));
    menuLayer->showNextButton();
}

Node* FCCutDough::mark(int number) const
{
    return sheet_->part(numbered("line%d", number));
}

Node* FCCutDough::circle(int number) const
{
    return sheet_->part(numbered("round%d", number));
}

} // namespace lantern
