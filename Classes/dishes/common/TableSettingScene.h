// The last step of a fried dish: the child picks chopsticks and a cup of tea to go with it. Picking is optional, so the
// next button shows at once; it hands the dish over.
#pragma once

#include "dishes/common/Dish.h"
#include "food_module/layer/FDDecorationBaseScene.h"

namespace lantern {

class TableSettingScene : public FDDecorationBaseScene {
public:
    struct Recipe {
        Dish dish;
        /// How the names of its two item sets begin.
        std::string setName;
        /// How the keys of the bar's three voice lines begin.
        std::string barVoice;
        std::string praiseVoice;
    };

    bool init() override;

protected:
    explicit TableSettingScene(Recipe recipe) : recipe_(std::move(recipe)) {}

private:
    struct Choice;

    void layTable();
    void addCategory(const Choice& choice, Sprite* target, bool selectNow);
    void offer(const Choice& choice, Sprite* target);
    void finish();

    Recipe recipe_;
};

} // namespace lantern
