/*
 * Sets a table around the finished dish and offers two categories, chopsticks and tea, in a bar at
 * the bottom. init begins the bar before layTable adds the props and their categories. Selecting a
 * category runs offer, which shows its items for the matching sprite on the table and stores the
 * clicked one under the category's key. The next button leads to finish.
 */
#include "dishes/common/TableSettingScene.h"

#include "dishes/common/BottomBar.h"
#include "dishes/common/HandOver.h"
#include "engine/ui/Widget.h"
#include "food_module/Kitchen.h"
#include "screens/PlatedDish.h"
#include "screens/Tableware.h"

#include <fmt/core.h>

namespace lantern {

struct TableSettingScene::Choice {
    /// Its word in the names of icons and voice lines.
    const char* word;
    // Follows the recipe's set name: a setName of "Rice" would give "RiceChopstick" and "RiceTea".
    const char* setNameEnding;
    const char* itemFormat;
    std::string_view key;
};

bool TableSettingScene::init()
{
    if (!FDDecorationBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg4.png");
    onNextScene = [this] { finish(); };
    menuLayer->showNextButton();

    beginBottomBar(*this, 0);
    layTable();
    return true;
}

void TableSettingScene::layTable()
{
    Sprite* chopsticks = layChopsticks(*this, 0, at(568, 444), at(573, 380));
    Sprite* cup = layTeaCup(*this, 0, at(128, 480));
    addSpriteToContentLayer(servingPlatePicture, at(320, 387), tablewareZ);
    addChildToContentLayer(createPlatedDish(freshPicture(recipe_.dish)), tablewareZ)->setPosition(at(320, 405));

    addCategory({"chopsticks", "Chopstick", chopsticksFormat, chopsticksKey}, chopsticks, true);
    addCategory({"tea", "Tea", teaCupFormat, teaKey}, cup, false);
}

void TableSettingScene::addCategory(const Choice& choice, Sprite* target, bool selectNow)
{
    // Item 0 is stored up front, so a child who picks nothing still leaves a pick for this dish.
    // It also replaces a pick from an earlier visit.
    storePick(recipe_.dish, choice.key, 0);
    const std::string icon = fmt::format("ui/dec/dec_icon_{}", choice.word);
    // The choice is captured by copy, because the caller's is a temporary that is gone by the time
    // the category is tapped later.
    const auto onSelected = [this, choice, target] { offer(choice, target); };
    addCategoryToDecorationGroup(icon + "_d.png", icon + "_u.png", onSelected, selectNow);
}

void TableSettingScene::offer(const Choice& choice, Sprite* target)
{
    sounds().playSoundWithKey(recipe_.barVoice + choice.word);
    const _DecorationConfig items{
        .name = recipe_.setName + choice.setNameEnding,
        .iconFormat = fmt::format("res/fry rice/24-26/icon_{}/%d.png", choice.word),
        .itemFormat = choice.itemFormat,
        .begin = 0,
        .end = 11,
        .itemSize = 120,
    };
    const auto remember = [this, key = choice.key](Widget& item) {
        sounds().playSoundWithKey(recipe_.barVoice + "click");
        storePick(recipe_.dish, key, item.tag());
    };
    showReplaceTextureDecoration(items, target, remember, false);
}

void TableSettingScene::finish()
{
    sounds().playSoundWithKey(recipe_.praiseVoice);
    handOver(recipe_.dish);
}

} // namespace lantern
