/*
 * The manager puts a view on the running scene and keeps only a weak reference, so the scene
 * decides how long it lives. The view removes itself on a tap or key, and its exit is what fires
 * onClosed.
 */
#include "framework/NUVMoreGameManager.h"

#include "engine/action/Actions.h"
#include "engine/input/Input.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace lantern {
namespace {

constexpr Color veilColor{0, 0, 0, 200};
constexpr int viewZ = 2000;
/// Ahead of every other fixed listener, so that nothing under the view hears a touch.
constexpr int touchPriority = -1000;

class MoreGamesView : public ColorLayer {
public:
    explicit MoreGamesView(NUVMoreGameManager::Animation animation) : ColorLayer(veilColor)
    {
        auto* card = add(Sprite::create("ui/more_games/card.png"));
        card->setPosition(contentSize().centre());
        if (animation == NUVMoreGameManager::Animation::pop) {
            // Starts at nothing and overshoots its full size a little before settling.
            card->setScale(0);
            card->run(eased(ease::backOut, scaleTo(0.35, 1)));
        }

        // The shield is made by the member's initializer, which runs before this body, so here it
        // only needs its closing action.
        touches_->onEnded = [this](const Touch&) { removeFromParent(); };
        const auto keys = make<KeyListener>();
        keys->onReleased = [this](Key) {
            // Keeps the key that closes the view from also reaching listeners after this one, such
            // as the screen below. The handler does not look at which key it was.
            input().stopPropagation();
            removeFromParent();
        };
        addListener(keys);
    }

private:
    // Registered directly with the input to get a fixed priority, so onExit has to take it out
    // again.
    void onEnter() override { input().addListener(touches_, touchPriority); }
    void onExit() override { touches_->remove(); }

    Ref<TouchListener> touches_ = TouchListener::shield();
};

} // namespace

NUVMoreGameManager& NUVMoreGameManager::getInstance()
{
    static NUVMoreGameManager instance;
    return instance;
}

void NUVMoreGameManager::show(Animation animation)
{
    Scene* scene = director().runningScene();
    // A view that has closed is no longer running, so it does not block the next one.
    if (!scene || isShowing())
        return;
    view_ = scene->add(make<MoreGamesView>(animation), viewZ);
    // Hooked to the exit rather than to the tap, so every way of leaving is reported.
    view_->onExited = [this] { onClosed(); };
    onShown();
}

} // namespace lantern
