// The one way from a screen to another.
//
//     openScreen<ServeScene>();                  through the plain fade
//     openScreen<FRChooseRice>(fadeWithAd);      through the game's own
//     onNextScene = opener<FRCleanRice>();       later
#pragma once

#include "engine/scene/Director.h"

namespace lantern {

/// Wraps the next scene in a transition. A lambda without captures will do.
using TransitionMaker = Ref<Transition> (*)(const Ref<Scene>& next);

Ref<Transition> plainFade(const Ref<Scene>& next);
/// The same fade, followed by a cross-promotion ad where ads are on.
Ref<Transition> fadeWithAd(const Ref<Scene>& next);

/// Does nothing while a change of scene is under way. The screen is then not even built, because building one and
/// dropping it would start voices, move hints and stop loops.
template <class Screen>
void openScreen(TransitionMaker through = plainFade)
{
    if (director().isChangingScene())
        return;
    if (const Ref<Node> screen = Screen::create())
        director().replaceSceneThrough(through(Scene::showing(screen)));
}

template <class Screen>
Callback<> opener(TransitionMaker through = plainFade)
{
    return [through] { openScreen<Screen>(through); };
}

} // namespace lantern
