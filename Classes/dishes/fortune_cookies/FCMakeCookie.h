// The fourth step of the fortune cookies. One at a time, the child drags a circle of dough to the cup, taps it to fold
// it over the rim, and drags the cookie to the plate.
#pragma once

#include "food_module/layer/FDBaseScene.h"

#include <vector>

namespace lantern {

class FDComponentTouchClick;
class FDComponentTouchMoveToPosition;
class Layout;

class FCMakeCookie : public FDBaseScene {
public:
    static Ref<FCMakeCookie> create();

    bool init() override;

    /// For the circles that are still on the board.
    void setCookieMoveEnable(bool enable);

private:
    Layout* addLayout(std::string_view file, Vec2 place);
    void prepareCircle(Node* circle);
    void prepareCookie();

    void pickUpCircle(FDComponentTouchMoveToPosition& move);
    void returnCircle(Node* circle);
    void layOnCup(FDComponentTouchMoveToPosition& move);
    void awaitFold();
    void fold();
    void awaitDragToPlate();
    void returnCookie();
    void layOnPlate();
    void startNextCookie();

    Ref<Layout> board_;
    Ref<Layout> plate_;
    Ref<Layout> cup_;
    /// The dough on the cup: half folded, then folded, then carried off. The one sprite plays all six cookies.
    Ref<Sprite> cookie_;
    /// Its place on the cup, in the world.
    Vec2 cupPlace_;
    Ref<FDComponentTouchClick> cookieTap_;
    Ref<FDComponentTouchMoveToPosition> cookieMove_;
    /// Only the first circle shows how to carry it.
    bool showMoveTipOnce_ = true;
    std::vector<Ref<FDComponentTouchMoveToPosition>> circleMoves_;
    /// The number of the next cookie on the plate.
    int cookieIndex_ = 1;
};

} // namespace lantern
