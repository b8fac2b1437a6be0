#include "food_module/services/FDTest.h"

#include "dishes/fortune_cookies/FCCutDough.h"
#include "dishes/fortune_cookies/FCEat.h"
#include "dishes/fortune_cookies/FCMakeCookie.h"
#include "dishes/fortune_cookies/FCMixFlour.h"
#include "dishes/fortune_cookies/FCPasteTip.h"
#include "dishes/fortune_cookies/FCRoastCookie.h"
#include "dishes/fortune_cookies/FCRollDough.h"
#include "dishes/fortune_cookies/FCWriteWord.h"
#include "dishes/fried_noodles/FDAddWater.h"
#include "dishes/fried_noodles/FDChooseNoddle.h"
#include "dishes/fried_noodles/FDDecoration.h"
#include "dishes/fried_noodles/FDEat.h"
#include "dishes/fried_noodles/FDFryNoodle.h"
#include "dishes/fried_noodles/FDPourNoodle.h"
#include "dishes/fried_noodles/FDTakeNoodle.h"
#include "dishes/fried_rice/FRChooseRice.h"
#include "dishes/fried_rice/FRCleanRice.h"
#include "dishes/fried_rice/FRCookRice.h"
#include "dishes/fried_rice/FRDecoration.h"
#include "dishes/fried_rice/FREat.h"
#include "dishes/fried_rice/FRFryRice.h"
#include "dishes/fried_rice/FRFryRiceEgg.h"
#include "dishes/fried_rice/FRMakeEggs.h"
#include "dishes/fried_rice/FRTakeRice.h"
#include "dishes/sweet_and_sour_chicken/SCCutVeg.h"
#include "dishes/sweet_and_sour_chicken/SCDecoration.h"
#include "dishes/sweet_and_sour_chicken/SCEat.h"
#include "dishes/sweet_and_sour_chicken/SCFryChicken.h"
#include "dishes/sweet_and_sour_chicken/SCHitAndCut.h"
#include "dishes/sweet_and_sour_chicken/SCMix.h"
#include "dishes/sweet_and_sour_chicken/SCTakeChicken.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/layer/FDDefaultScene.h"
#include "screens/ChooseFoodScene.h"
#include "screens/FDHomeScene.h"
#include "screens/ServeScene.h"
#include "screens/StoryScene.h"

namespace lantern {
namespace {

constexpr double rowHeight = 80;
constexpr double fontSize = 60;

template <class Screen>
Ref<Node> build()
{
    return Screen::create();
}

constexpr FDTest::Row allRows[] = {
    {"Loading", build<FDDefaultScene>},
    {"首页", build<FDHomeScene>},
    {"开场动画", build<StoryScene>},
    {"食物选择", build<ChooseFoodScene>},
    {"serve", build<ServeScene>},
    {"炒饭-选择米", build<FRChooseRice>},
    {"炒饭-洗米", build<FRCleanRice>},
    {"炒饭-煮米饭", build<FRCookRice>},
    {"炒饭-炒米饭", build<FRFryRice>},
    {"炒饭-打鸡蛋", build<FRMakeEggs>},
    {"炒饭-加鸡蛋和蔬菜", build<FRFryRiceEgg>},
    {"炒饭-舀炒饭", build<FRTakeRice>},
    {"炒饭-装饰", build<FRDecoration>},
    {"炒饭-吃", build<FREat>},
    {"炒面-烧水", build<FDAddWater>},
    {"炒面-选面条", build<FDChooseNoddle>},
    {"炒面-倒面条", build<FDPourNoodle>},
    {"炒面-炒面条", build<FDFryNoodle>},
    {"炒面-舀面条", build<FDTakeNoodle>},
    {"炒面-装饰", build<FDDecoration>},
    {"炒面-吃", build<FDEat>},
    {"宫保鸡丁-切鸡块", build<SCHitAndCut>},
    {"宫保鸡丁-拌面粉", build<SCMix>},
    {"宫保鸡丁-切蔬菜", build<SCCutVeg>},
    {"宫保鸡丁-炒鸡块", build<SCFryChicken>},
    {"宫保鸡丁-舀鸡丁", build<SCTakeChicken>},
    {"宫保鸡丁-装饰", build<SCDecoration>},
    {"宫保鸡丁-吃", build<SCEat>},
    {"饼干-倒面粉", build<FCMixFlour>},
    {"饼干-揉面团", build<FCRollDough>},
    {"饼干-切", build<FCCutDough>},
    {"饼干-造型", build<FCMakeCookie>},
    {"饼干-烤", build<FCRoastCookie>},
    {"饼干-写字", build<FCWriteWord>},
    {"饼干-贴纸条", build<FCPasteTip>},
    {"饼干-吃", build<FCEat>},
};

Ref<Widget> makeRow(const FDTest::Row& entry, double width)
{
    auto row = Widget::create();
    row->setContentSize({width, rowHeight});
    Label* text = row->add(Label::create(entry.label, fontSize));
    text->setPosition(row->contentSize().centre());

    auto* tap = text->attach(FDComponentTouchClick::create());
    // The list must hear the touch too, or it could not be scrolled by its texts.
    tap->setSwallowTouches(false);
    tap->onClick = [&entry](const Touch&) {
        if (!director().isChangingScene())
            director().replaceScene(Scene::showing(entry.create()));
    };
    return row;
}

} // namespace

Ref<FDTest> FDTest::create()
{
    return make<FDTest>();
}

bool FDTest::init()
{
    ListView* list = add(ListView::create(contentSize()), 1);
    for (const Row& row : rows())
        list->addRow(makeRow(row, contentSize().width));
    return true;
}

std::span<const FDTest::Row> FDTest::rows()
{
    return allRows;
}

} // namespace lantern
