#include "dishes/fortune_cookies/FCWriteWord.h"

#include "dishes/common/BottomBar.h"
#include "dishes/common/Dish.h"
#include "dishes/fortune_cookies/FCPasteTip.h"
#include "dishes/fortune_cookies/FCRoastCookie.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMove.h"
#include "framework/painting/ScribbleUtil.h"

#include <fmt/core.h>

#include <array>

namespace lantern {
namespace {

constexpr auto paperFormat = "res/fortune cookie_cut/7-1/scrip/%d.png";
constexpr auto paperIconFormat = "res/fortune cookie_cut/7-1/icon_scrip/%d.png";
constexpr auto brushFormat = "res/fortune cookie_cut/7-1/brush/%d.png";
constexpr auto brushIconFormat = "res/fortune cookie_cut/7-1/icon_brush/%d.png";
constexpr auto stickerFormat = "res/fortune cookie_cut/7-1/sticker/%d.png";
constexpr auto stickerIconFormat = "res/fortune cookie_cut/7-1/icon_sticker/%d.png";
constexpr int plainPaper = 0;
constexpr int firstBrush = 2;

constexpr int paperZ = 1;
constexpr int canvasZ = 10;
constexpr int stickerZ = 999;
constexpr int resetZ = 10;

constexpr double paperMargin = 10;
constexpr double stampSpacing = 1;

_DecorationConfig itemSet(const char* name, const char* iconFormat, const char* itemFormat, int count)
{
    return {.name = name, .iconFormat = iconFormat, .itemFormat = itemFormat, .end = count - 1, .itemSize = 120};
}

void praise()
{
    constexpr std::array lines{"Great choice.mp3", "Great.mp3", "Nice.mp3", "Fabulous.mp3", "Good.mp3"};
    sounds().playSound(randomElement(lines));
}

} // namespace

Ref<FCWriteWord> FCWriteWord::create()
{
    return make<FCWriteWord>();
}

bool FCWriteWord::init()
{
    if (!FDDecorationBaseScene::init())
        return false;
    setBackground("res/fortune cookie_cut/7-1/bg.png");
    onPreviousScene = opener<FCRoastCookie>();
    onNextScene = [this] { saveNote(); };
    menuLayer->showNextButton();

    layPaper();
    addResetButton();
    addCategories();
    return true;
}

void FCWriteWord::layPaper()
{
    paper_ = decorationLayer->add(Sprite::create(numbered(paperFormat, plainPaper)), paperZ);
    paper_->setPosition(at(320, 537));
    const Size paper = paper_->contentSize();
    drawingArea_ = Rect::around(paper_->position(), {paper.width - 2 * paperMargin, paper.height - 2 * paperMargin});
    brush_ = Sprite::create(numbered(brushFormat, firstBrush));

    // Over the whole screen, but on the paper's pixels, so that the saved note copies the strokes without blurring
    // them where the paper does not lie on whole pixels of the screen.
    canvas_ = decorationLayer->add(RenderTexture::create(contentSize()), canvasZ);
    const Vec2 paperCorner = paper_->boundingBox().origin;
    const Vec2 canvasCorner{paperCorner.x - std::floor(paperCorner.x), paperCorner.y - std::floor(paperCorner.y)};
    canvas_->setPosition(canvasCorner + canvas_->sprite().contentSize().centre());
    auto* finger = canvas_->attach(FDComponentTouchMove::create());
    finger->setMoveOwner(false);
    finger->onMoving = [this](const Touch& touch) { drawStroke(touch); };
}

void FCWriteWord::addResetButton()
{
    auto* reset = addChildToContentLayer(Button::create("ui/dec/dec_btn_reset.png", [this] { startAfresh(); }), resetZ);
    const Size button = reset->contentSize();
    reset->setPosition({contentSize().width - 10 - button.width / 2, contentSize().height - 2 * button.height + 20});
}

void FCWriteWord::addCategories()
{
    beginBottomBar(*this, 40);
    addCategory("scrip", &FCWriteWord::offerPapers, true);
    addCategory("brush", &FCWriteWord::offerBrushes, false);
    addCategory("sticker", &FCWriteWord::offerStickers, false);
}

void FCWriteWord::addCategory(std::string_view word, void (FCWriteWord::*offer)(), bool selectNow)
{
    const std::string icon = fmt::format("ui/color/color_icon_{}", word);
    const auto onSelected = [this, offer] {
        sounds().playSound("Click button.mp3");
        (this->*offer)();
    };
    addCategoryToDecorationGroup(icon + "_d.png", icon + "_u.png", onSelected, selectNow);
}

void FCWriteWord::offerPapers()
{
    const auto papers = itemSet("fortuneCookieScrip", paperIconFormat, paperFormat, 10);
    const auto onPicked = [](Widget&) { praise(); };
    showReplaceTextureDecoration(papers, paper_, onPicked, false);
}

void FCWriteWord::offerBrushes()
{
    const auto brushes = itemSet("fortuneCookieBrush", brushIconFormat, brushIconFormat, 12);
    showCustomDecoration(brushes, [this](Widget& item) { changeBrush(item.tag()); });
}

void FCWriteWord::offerStickers()
{
    const auto stickers = itemSet("fortuneCookieSticker", stickerIconFormat, stickerFormat, 12);
    showCustomDecoration(stickers, [this](Widget& item) { addSticker(item.tag()); });
}

void FCWriteWord::drawStroke(const Touch& touch)
{
    for (const Vec2 point : ScribbleUtil::interpolate(touch.previousLocation, touch.location, stampSpacing)) {
        if (drawingArea_.contains(point))
            canvas_->paint(*brush_, Transform::translation(canvas_->sprite().toLocal(point)));
    }
}

void FCWriteWord::changeBrush(int number)
{
    brush_->setPicture(numbered(brushFormat, number));
    praise();
}

void FCWriteWord::addSticker(int number)
{
    Sprite* sticker = decorationLayer->add(Sprite::create(numbered(stickerFormat, number)), stickerZ);
    sticker->setPosition(paper_->boundingBox().centre());
    sticker->attach(FDComponentTouchMove::create())->setMoveArea(paper_->boundingBox());
    stickers_.emplace_back(sticker);
}

void FCWriteWord::startAfresh()
{
    for (const auto& sticker : std::exchange(stickers_, {}))
        sticker->removeFromParent();
    paper_->setPicture(numbered(paperFormat, plainPaper));
    brush_->setPicture(numbered(brushFormat, firstBrush));
    canvas_->clear();
}

void FCWriteWord::saveNote()
{
    const auto goOn = [this](RenderTexture&, const std::string&) { run(after(0, opener<FCPasteTip>())); };
    saveEatSprite(dishes::fortuneCookies.savedPicture, paper_->boundingBox(), goOn);
}

} // namespace lantern
