// A scene whose next button opens a pop-up that no rule knows of, to test that the scripted player answers whatever
// the game pops up. The pop-up's first button does nothing; the second goes on. Like a sip of tea under the rating, the
// next button shows again beneath the pop-up, where it cannot be pressed.
#include "engine/ui/Button.h"
#include "food_module/Kitchen.h"
#include "food_module/services/fdUtils.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

class PopUpScene : public FDBaseScene {
public:
    static Ref<PopUpScene> create() { return make<PopUpScene>(); }

    bool init() override
    {
        FDBaseScene::init();
        menuLayer->showNextButton();
        onNextScene = [this] { askToGoOn(); };
        return true;
    }

private:
    void askToGoOn()
    {
        const auto popUp = Node::create();
        popUp->setContentSize({360, 200});
        popUp->setAnchor({0.5, 0.5});
        popUp->add(Button::create("ui/rate_us/ok.png", [] { director().replaceScene(Scene::create()); }))
            ->setPosition({260, 80});
        popUp->add(Button::create("ui/popup1/popup_btn_no.png"))->setPosition({100, 80});
        fdUtils::popDialog(popUp, director().runningScene());
        menuLayer->showNextButton();
    }
};

void play(ScriptedPlayer& player, Style /*style*/)
{
    player.follow({});
}

const StepScript<PopUpScene> script(play);

} // namespace
} // namespace lantern
