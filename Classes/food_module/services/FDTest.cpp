/*
 * Lays out the scene menu from one constant table. Each entry of `allRows` pairs a label with a
 * function that builds its screen; `init` turns the entries into list rows, and a tap on a row's
 * text replaces the running scene with a newly built screen. Filling the list creates none of
 * these screens. `rows` hands out the same table, so one new entry serves the menu and the other
 * readers alike.
 */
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

// Gives the different `create` functions one signature, so that a plain function pointer fits them
// all. The screen's own `create` has to be callable without arguments, and its result convertible
// to `Ref<Node>`.
template <class Screen>
Ref<Node> build()
{
    return Screen::create();
}

// `typeid` needs the complete class, so a forward declaration will not do for a screen listed
// below.
template <class Screen>
constexpr FDTest::Row row(std::string_view label)
{
    return {label, build<Screen>, &typeid(Screen)};
}

// The order here is the order in the list. The array lasts for the whole run, which the tap
// handlers rely on.
constexpr FDTest::Row allRows[] = {
    row<FDDefaultScene>("Loading"),
    row<FDHomeScene>("首页"),
    row<StoryScene>("开场动画"),
    row<ChooseFoodScene>("食物选择"),
    row<ServeScene>("serve"),
    row<FRChooseRice>("炒饭-选择米"),
    row<FRCleanRice>("炒饭-洗米"),
    row<FRCookRice>("炒饭-煮米饭"),
    row<FRFryRice>("炒饭-炒米饭"),
    row<FRMakeEggs>("炒饭-打鸡蛋"),
    row<FRFryRiceEgg>("炒饭-加鸡蛋和蔬菜"),
    row<FRTakeRice>("炒饭-舀炒饭"),
    row<FRDecoration>("炒饭-装饰"),
    row<FREat>("炒饭-吃"),
    row<FDAddWater>("炒面-烧水"),
    row<FDChooseNoddle>("炒面-选面条"),
    row<FDPourNoodle>("炒面-倒面条"),
    row<FDFryNoodle>("炒面-炒面条"),
    row<FDTakeNoodle>("炒面-舀面条"),
    row<FDDecoration>("炒面-装饰"),
    row<FDEat>("炒面-吃"),
    row<SCHitAndCut>("宫保鸡丁-切鸡块"),
    row<SCMix>("宫保鸡丁-拌面粉"),
    row<SCCutVeg>("宫保鸡丁-切蔬菜"),
    row<SCFryChicken>("宫保鸡丁-炒鸡块"),
    row<SCTakeChicken>("宫保鸡丁-舀鸡丁"),
    row<SCDecoration>("宫保鸡丁-装饰"),
    row<SCEat>("宫保鸡丁-吃"),
    row<FCMixFlour>("饼干-倒面粉"),
    row<FCRollDough>("饼干-揉面团"),
    row<FCCutDough>("饼干-切"),
    row<FCMakeCookie>("饼干-造型"),
    row<FCRoastCookie>("饼干-烤"),
    row<FCWriteWord>("饼干-写字"),
    row<FCPasteTip>("饼干-贴纸条"),
    row<FCEat>("饼干-吃"),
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
    // `entry` is captured by reference, so it must be an element of `allRows`. If the loop in
    // `init` went over copies instead, the copy would be gone by the time of the tap.
    tap->onClick = [&entry](const Touch&) {
        // A tap while the scene is already changing is ignored, so no second screen is built.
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
