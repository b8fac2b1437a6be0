/*
 * Passes each request on to the framework class that handles it and keeps no state of its own, so
 * callers need not include those classes.
 */
#include "food_module/services/FDLibraryAdapter.h"

#include "framework/Analytics.h"
#include "framework/NUVInternalLibManager.h"
#include "framework/NUVMoreGameButton.h"
#include "framework/NUVMoreGameManager.h"
#include "framework/RBVisibleRect.h"

namespace lantern {

FDLibraryAdapter& FDLibraryAdapter::getInstance()
{
    static FDLibraryAdapter instance;
    return instance;
}

Vec2 FDLibraryAdapter::getDesignOffset() const
{
    return RBVisibleRect::getDesignOffset();
}

Ref<NUVMoreGameButton> FDLibraryAdapter::createMoreGameButton() const
{
    auto button = NUVMoreGameButton::create(true);
    // The handler keeps `this`, which holds for buttons made through `getInstance`, whose static
    // object lasts until the program ends. The tapped button itself is not needed.
    button->setClickCall([this](NUVMoreGameButton*) { showMoreGames(); });
    return button;
}

void FDLibraryAdapter::showMoreGames() const
{
    NUVMoreGameManager::getInstance().show(NUVMoreGameManager::Animation::pop);
}

void FDLibraryAdapter::sendScreenEvent(std::string_view screenName) const
{
    Analytics::getInstance().sendScreenEvent(screenName);
}

void FDLibraryAdapter::rateUs() const
{
    NUVInternalLibManager::getInstance().rateUs();
}

} // namespace lantern
