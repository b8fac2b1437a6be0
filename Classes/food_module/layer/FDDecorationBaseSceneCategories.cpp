// The row of category buttons along the decoration bar.
#include "engine/ui/Button.h"
#include "food_module/layer/FDDecorationBaseScene.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int categoryZ = 10;
constexpr double rowStart = 100;
constexpr int normalTag = 0;
constexpr int selectedTag = 1;

} // namespace

// Only the count restarts here, so the next button stands at the start of the row. The buttons of
// an earlier group go in `stopDecorationGroup`, which also turns the sliding back on.
void FDDecorationBaseScene::beginDecorationGroup()
{
    removeCycleScroll(false);
    setEnableDecorationBarAnimation(false);
    categoryCount_ = 0;
}

void FDDecorationBaseScene::addCategoryToDecorationGroup(std::string normalImage, std::string selectedImage,
                                                         Callback<> onSelected, bool selectNow)
{
    Button* button = addChildToContentLayer(Button::create(normalImage), categoryZ);
    button->setPosition(nextCategoryPosition(button->contentSize()) + categoryIconOffset_);
    button->setTag(normalTag);
    button->onPressed = [this, button] { tapCategory(button); };
    // Counted after the position is worked out, so the first button is placed with a count of 0.
    ++categoryCount_;
    categoryButtons_.push_back({button, std::move(normalImage), std::move(selectedImage), std::move(onSelected)});
    if (selectNow)
        openCategory(categoryButtons_.back());
}

// The inset clears the bar. With a thickness of 130, no offsets and a button of 80 by 80 it is 130
// + 40 = 170, and the third button stands 100 + 2 * 80 = 260 along. The spacing takes this
// button's width for the whole row, so the buttons of a group need one width.
Vec2 FDDecorationBaseScene::nextCategoryPosition(Size button) const
{
    const double along = rowStart + categoryCount_ * button.width;
    const Vec2 inset = Vec2{barThickness_, barThickness_} + barOffset_ + button.centre();
    const Size screen = contentSize();
    // Follows the order of `DISPLAY_POSITION`, whose value is the index. The row at the top counts
    // from the right edge.
    const Vec2 bySide[] = {{screen.width - along, screen.height - inset.y},
                           {along, inset.y},
                           {inset.x, along},
                           {screen.width - inset.x, along}};
    return bySide[static_cast<int>(displayPosition_)];
}

void FDDecorationBaseScene::tapCategory(const Button* button)
{
    if (button == currentCategory_)
        return;
    // Without a brush a finger leaves no icing until an item of the new set is picked.
    icingBrush_ = nullptr;
    markItemSelect(nullptr);
    const auto buttonOf = [](const CategoryButton& each) { return each.button.get(); };
    openCategory(*std::ranges::find(categoryButtons_, button, buttonOf));
}

void FDDecorationBaseScene::openCategory(const CategoryButton& category)
{
    if (currentCategory_) {
        currentCategory_->setPicture(currentCategoryImage_);
        currentCategory_->setTag(normalTag);
    }
    category.button->setPicture(category.selectedImage);
    category.button->setTag(selectedTag);
    currentCategoryImage_ = category.normalImage;
    currentCategory_ = category.button;
    category.onSelected();
}

void FDDecorationBaseScene::stopDecorationGroup()
{
    // This plain pointer keeps no button alive, so it is cleared before the buttons go.
    currentCategory_ = nullptr;
    setEnableDecorationBarAnimation(true);
    categoryCount_ = 0;
    setCategoryGroupIconOffset({});
    for (const CategoryButton& category : std::exchange(categoryButtons_, {}))
        category.button->removeFromParent();
}

} // namespace lantern
