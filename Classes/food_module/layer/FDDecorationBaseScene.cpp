// The bar and its items. The categories and the kinds of decoration have source files of their own.
#include "food_module/layer/FDDecorationBaseScene.h"

#include "engine/ui/Button.h"
#include "food_module/Kitchen.h"
#include "food_module/node/FDNodeCycleScroll.h"

namespace lantern {
namespace {

constexpr int decorationZ = 2;
// Among the scene's own children: above the content layer at 2, below the menu at 1000.
constexpr int barZ = 3;
// The strip and the button are children of the bar, with the button on top.
constexpr int stripZ = 5;
constexpr int barButtonZ = 6;
constexpr int highlightZ = 1;

constexpr double slideInDuration = 0.5;
constexpr double slideOutDuration = 0.3;
/// How far a new strip scrolls by itself, to show that it can.
constexpr double nudgeDistance = 200;
constexpr double nudgeDuration = 1;
constexpr double barButtonInset = 200;
constexpr Vec2 barLift{0, 160};
constexpr Vec2 itemLift{0, 10};

} // namespace

bool FDDecorationBaseScene::init()
{
    if (!FDBaseScene::init())
        return false;
    setDecorationBarOffset({0, 30});
    decorationLayer = addChildToContentLayer(Layer::create(), decorationZ);
    return true;
}

bool FDDecorationBaseScene::isBarLevel() const
{
    return displayPosition_ == DISPLAY_POSITION::top || displayPosition_ == DISPLAY_POSITION::bottom;
}

// The unit vector from the bar's edge towards the middle of the screen. The enum's value is the
// index, so the table must keep the order in which `DISPLAY_POSITION` declares its sides.
Vec2 FDDecorationBaseScene::inwards() const
{
    constexpr Vec2 bySide[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    return bySide[static_cast<int>(displayPosition_)];
}

// The bar's size measured away from its edge: for a picture of 900 by 260 it is 260 at the bottom
// and 900 at a side.
double FDDecorationBaseScene::barDepth() const
{
    return decorationBar->contentSize().at(inwards()).length();
}

// The point at this distance inwards from the middle of the bar's edge, plus the offset; a
// negative distance lies outside. At the bottom of a 640 by 960 screen, 100 with an offset of (0,
// 30) gives (320, 130).
Vec2 FDDecorationBaseScene::barPosition(double distance) const
{
    const Vec2 middleOfEdge = contentSize().centre() - contentSize().at(inwards() / 2);
    return middleOfEdge + inwards() * distance + barOffset_;
}

void FDDecorationBaseScene::setupDecorationWithConfig(const _DecorationConfig& config, OnPicked onPicked)
{
    clearPreviousDecoration();
    // The new bar is built only when the old one has gone, which may be a whole slide later. The
    // callback therefore holds copies of the config and of `onPicked`.
    removeCycleScroll(isBarAnimated_, [this, config, onPicked = std::move(onPicked)] {
        createCycleScroll();
        fillStrip(config, onPicked);
        showCycleScroll(isBarAnimated_);
    });
}

void FDDecorationBaseScene::createCycleScroll()
{
    removeCycleScroll(false);
    decorationBar = add(Sprite::create("ui/dec/dec_bar.png"), barZ);
    // Half a depth would just hide the bar; a full one leaves room for an offset that points
    // inwards.
    decorationBar->setPosition(barPosition(-barDepth()));
    if (wantsBarButton_ && !hideBarPicture_.empty())
        addBarButton();

    const Size bar = decorationBar->contentSize();
    const Size strip = isBarLevel() ? Size{bar.width, barThickness_} : Size{barThickness_, bar.height};
    cycleScroll = decorationBar->add(FDNodeCycleScroll::create(), stripZ);
    cycleScroll->setScrollSoundEable(false);
    cycleScroll->setCycleScrollDirection(isBarLevel() ? ScrollView::Direction::horizontal
                                                      : ScrollView::Direction::vertical);
    cycleScroll->setEnableMoveItem(false);
    cycleScroll->setCycleScrollSize({strip.width + scrollFixSize_.width, strip.height + scrollFixSize_.height});
    cycleScroll->setMargin(200);
    // Lays the strip against the bar's inner side. With a depth of 260 and a thickness of 140, its
    // centre is 60 inwards from the bar's, and 60 + 70 reaches the side at 130.
    cycleScroll->setPosition(bar.centre() + inwards() * ((barDepth() - barThickness_) / 2));
}

void FDDecorationBaseScene::fillStrip(const _DecorationConfig& config, OnPicked onPicked)
{
    cycleScroll->setMargin(config.itemSize);
    cycleScroll->setupWithConfig(config.iconFormat, config.begin, config.end, [&config](Widget& cell) {
        cell.setScale(config.scale);
        // The first child of a cell has to be its icon.
        cell.children().front()->setPosition(cell.contentSize().centre() + config.offset);
    });
    cycleScroll->onItemClicked = [this, onPicked = std::move(onPicked)](Widget& item, const Touch&) {
        pickItem(item, onPicked);
    };
}

void FDDecorationBaseScene::showCycleScroll(bool animated)
{
    if (!decorationBar)
        return;
    // Lets just the thickness of the strip show, before the offset: with 260 and 140, the centre
    // lies 10 inside the edge and the inner side at 10 + 130 = 140.
    const Vec2 shown = barPosition(barThickness_ - barDepth() / 2);
    const auto arrive = [this] {
        cycleScroll->scrollBy(nudgeDuration, isBarLevel() ? Vec2{-nudgeDistance, 0} : Vec2{0, nudgeDistance});
        // Until this point the flag that `slideBar` set keeps items from being picked and the bar
        // from being toggled.
        isAnimating_ = false;
        isBarShown_ = true;
    };
    if (animated) {
        slideBar(slideInDuration, shown, arrive);
    } else {
        decorationBar->setPosition(shown);
        arrive();
    }
}

void FDDecorationBaseScene::removeCycleScroll(bool animated, Callback<> done)
{
    if (decorationBar && animated) {
        // The slide ends in a second call without animation, which does the removal and passes
        // `done` on.
        slideBar(slideOutDuration, barPosition(-barDepth()), [this, done] { removeCycleScroll(false, done); });
        return;
    }
    if (const auto bar = std::exchange(decorationBar, nullptr))
        bar->removeFromParent();
    cycleScroll = nullptr;
    isAnimating_ = false;
    isBarShown_ = false;
    // Reached also when there was no bar, which is how the first set of items gets its own.
    done();
}

// A slide that is replaced never calls its `arrived`, so the newest callback has to leave the
// flags right.
void FDDecorationBaseScene::slideBar(double duration, Vec2 position, Callback<> arrived)
{
    // Two moves would add up, so the newest slide takes over.
    decorationBar->stopAllActions();
    isAnimating_ = true;
    decorationBar->run(sequence(moveTo(duration, position), call(std::move(arrived))));
}

// To be set before the bar is built: with an empty `toHide` it gets no button.
void FDDecorationBaseScene::setDecorationBarButtonPictures(std::string toHide, std::string toShow)
{
    hideBarPicture_ = std::move(toHide);
    showBarPicture_ = std::move(toShow);
}

void FDDecorationBaseScene::addBarButton()
{
    barButton_ = decorationBar->add(Button::create(hideBarPicture_, [this] { hideOrShowButtonAction(); }), barButtonZ);
    const Size bar = decorationBar->contentSize();
    const Vec2 half = barButton_->contentSize().centre();
    // The screen's right edge in the bar's own space, for a bar centred on the screen: 900 wide on
    // 640 gives 770.
    const double screenRight = (bar.width + contentSize().width) / 2;
    barButton_->setPosition({screenRight - half.x - barButtonInset, bar.height + half.y});
}

void FDDecorationBaseScene::setDecorationBarVisible(bool visible)
{
    if (isAnimating_ || !decorationBar || !wantsBarButton_ || !barButton_ || visible == isBarShown_)
        return;
    isBarShown_ = visible;
    barButton_->setPicture(visible ? hideBarPicture_ : showBarPicture_);
    // The lift is relative, so hiding and showing must alternate or the bar would drift. The test
    // above ensures it by refusing a repeated state and a call during a slide.
    const Vec2 position = decorationBar->position() + (visible ? barLift : -barLift);
    slideBar(slideOutDuration, position, [this] { isAnimating_ = false; });
}

void FDDecorationBaseScene::pickItem(Widget& item, const OnPicked& onPicked)
{
    if (isAnimating_)
        return;
    // This must come before `selectedItem` changes, because the marking still reads the previous
    // item from it.
    markItemSelect(&item);
    selectedItem = &item;
    sounds().playSoundWithKey("common_button_click");
    onPicked(item);
}

void FDDecorationBaseScene::markItemSelect(Widget* item)
{
    if (selectFrame_)
        selectFrame_->removeFromParent();
    if (selectType_ == ITEM_SELECT_TYPE::rise)
        raiseItem(item);
    else if (item)
        highlightItem(*item);
    // Null clears the selection, and only at the end, since `raiseItem` needs the old item to
    // lower it.
    if (!item)
        selectedItem = nullptr;
}

void FDDecorationBaseScene::highlightItem(Widget& item)
{
    if (!selectFrame_)
        selectFrame_ = Sprite::create("ui/dec/dec_icon_bg.png");
    selectFrame_->setPosition(item.contentSize().centre());
    item.addChild(selectFrame_, highlightZ);
    // When nothing was selected before, the callback receives null.
    onItemUnselected(ITEM_SELECT_TYPE::highlight, selectedItem);
    onItemSelected(ITEM_SELECT_TYPE::highlight, &item);
}

void FDDecorationBaseScene::raiseItem(Widget* item)
{
    if (Widget* previous = selectedItem) {
        const auto lowered = [this, previous] { onItemUnselected(ITEM_SELECT_TYPE::rise, previous); };
        // Slightly shorter than the rise, so the old item is reported before the new one. An item
        // picked twice gets both moves, which cancel out, and stays raised.
        previous->run(sequence(moveBy(0.19, -itemLift), call(lowered)));
    }
    if (!item)
        return;
    // Blocks further picks until the item is up, so no item is lowered from half way.
    isAnimating_ = true;
    const auto risen = [this, item] {
        onItemSelected(ITEM_SELECT_TYPE::rise, item);
        isAnimating_ = false;
    };
    item->run(sequence(moveBy(0.2, itemLift), call(risen)));
}

} // namespace lantern
