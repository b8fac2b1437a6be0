#include "dishes/fortune_cookies/FCPasteTip.h"

#include "dishes/common/HandOver.h"
#include "dishes/fortune_cookies/CookieCount.h"
#include "dishes/fortune_cookies/FCWriteWord.h"
#include "dishes/fortune_cookies/Fortunes.h"
#include "engine/animation/Layout.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMove.h"

namespace lantern {
namespace {

static_assert(fortuneCount == cookieCount, "the step ends when every cookie holds a note");

constexpr int trayZ = 3;
constexpr int cookiesZ = 4;
constexpr int noteZ = 5;
constexpr double noteScale = 0.26;
constexpr double tuckSeconds = 0.3;

Vec2 stackPosition()
{
    return at(215, 308);
}

bool pickUp(Node& note)
{
    tips().removeMoveTip();
    // It may have been caught on its way back.
    note.stopAllActions();
    return true;
}

void returnToStack(Node& note)
{
    note.run(moveTo(0.5, stackPosition()));
}

} // namespace

Ref<FCPasteTip> FCPasteTip::create()
{
    return make<FCPasteTip>();
}

bool FCPasteTip::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg2.png");
    onPreviousScene = opener<FCWriteWord>();
    onNextScene = [] { handOver(dishes::fortuneCookies); };

    cookies_ = addChildToContentLayer(Layout::create("ui/studio/cookie_plate2.csb"), cookiesZ);
    cookies_->setPosition(at(466, 656));
    addSpriteToContentLayer("res/fortune cookie_cut/8/plat.png", at(200, 286), trayZ);
    for (int number = 0; number < fortuneCount; ++number)
        stackNote(fortunePicture(number));
    tips().showMoveTip(this, stackPosition(), cookie(1)->worldPosition());
    return true;
}

void FCPasteTip::stackNote(std::string_view file)
{
    Sprite* note = addSpriteToContentLayer(file, stackPosition(), noteZ);
    note->setScale(noteScale);
    auto* drag = note->attach(FDComponentTouchMove::create());
    drag->onTouchBeganFilter = [note](const Touch&) { return pickUp(*note); };
    drag->onMoveEnded = [this, drag](const Touch&) { dropNote(*drag); };
    drag->onMoveCancelled = [note] { returnToStack(*note); };
}

void FCPasteTip::dropNote(FDComponentTouchMove& drag)
{
    Node& note = *drag.owner();
    if (const auto number = emptyCookieAt(note.worldPosition())) {
        drag.setEnabled(false);
        tuckIn(note, *number);
    } else {
        returnToStack(note);
    }
}

std::optional<int> FCPasteTip::emptyCookieAt(Vec2 point) const
{
    for (int number = 1; number <= cookieCount; ++number) {
        if (cookie(number)->tag() != filledTag && fdUtils::getNodeWorldBoundingBox(cookie(number)).contains(point))
            return number;
    }
    return std::nullopt;
}

void FCPasteTip::tuckIn(Node& note, int number)
{
    cookie(number)->setTag(filledTag);
    sounds().playSoundWithKey("fourtunecookie_notes_dragintocookie");
    const Vec2 inside = cookie(number)->worldPosition();
    note.run(sequence(together(fadeOut(tuckSeconds), scaleTo(tuckSeconds, 0), moveTo(tuckSeconds, inside)),
                      call([this, number] { countNote(number); })));
}

void FCPasteTip::countNote(int number)
{
    cookies_->part(numbered("tip%d", number))->run(fadeIn(tuckSeconds));
    if (++notesIn_ < cookieCount)
        return;
    sounds().playSoundWithKey("voice_fortunecookie_notes_dragintocookie_welldone");
    menuLayer->showNextButton();
}

Node* FCPasteTip::cookie(int number) const
{
    return cookies_->part(numbered("cookie%d", number));
}

} // namespace lantern
