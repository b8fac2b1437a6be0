// The home screen: the title drops in over a living picture, then the play button spins in. It has no menu; its back
// key asks whether to exit the game.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

/// The home screen asks for its cross-promotion ad once in a run.
inline bool homeCrossAdPending = true;

class FDHomeScene : public FDBaseScene {
public:
    static Ref<FDHomeScene> create();
    bool init() override;

    void onKeyPresse(Key key);
    void onKeyRelease(Key key);

protected:
    void onEnter() override;

private:
    void requestAds();
    void addMoreGamesButton();
    void addButtons();
    void dropLogo();
    void spinPlayButtonIn();
    void listenToKeys();
    void addScenery();
    void play();

    Ref<Button> playButton_;
    bool isPopupOpen_ = false;
};

} // namespace lantern
