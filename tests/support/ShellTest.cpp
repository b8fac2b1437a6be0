/*
 * Registers itself as the ads provider and listens for the strip events, noting each as text until
 * a test takes the list, which empties it. It also finds shell buttons by their picture and
 * answers dialogs through taps and waiting.
 */
#include "support/ShellTest.h"

#include "engine/input/Input.h"
#include "food_module/layer/FDDialogLayer.h"
#include "food_module/services/StripEvents.h"
#include "screens/FDHomeScene.h"

namespace lantern {
namespace {

Button* findButton(Node& node, std::string_view file)
{
    // The node itself is tested before its children, and each child's whole subtree before the
    // next child, so the first match in that order wins.
    if (auto* button = dynamic_cast<Button*>(&node); button && button->pictureFile() == file)
        return button;
    for (const auto& child : node.children()) {
        if (Button* button = findButton(*child, file))
            return button;
    }
    return nullptr;
}

} // namespace

ShellTest::ShellTest()
{
    homeCrossAdPending = true;
    AdsManager::getInstance().setProvider(this);
    for (const char* name :
         {stripEvents::ignoreTouchOnce, stripEvents::ignoreAllTouches, stripEvents::cancelIgnoreAllTouches}) {
        listeners_.push_back(make<EventListener>(name, [this, name](void*) { stripEvents_.emplace_back(name); }));
        input().addListener(listeners_.back(), -1);
    }
}

ShellTest::~ShellTest()
{
    // The manager was given a pointer to this object, so it is cleared before the object goes.
    AdsManager::getInstance().setProvider(nullptr);
}

void ShellTest::answerDialog(bool yes)
{
    wait(0.5);
    const auto* dialog = shown<FDDialogLayer>();
    // A failed assertion returns from this function only; the calling test carries on.
    ASSERT_TRUE(dialog) << "No dialog is open";
    tapOn(yes ? dialog->yesButton : dialog->noButton);
    wait(0.35);
}

Button* ShellTest::buttonShowing(std::string_view file)
{
    return findButton(scene(), file);
}

void ShellTest::note(std::string_view request, ADS_TYPE kind)
{
    adRequests_.push_back(fmt::format("{} {}", request, static_cast<int>(kind)));
}

} // namespace lantern
