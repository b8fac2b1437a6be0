// The first step of the sweet and sour chicken: the child flattens a fillet with five taps of a hammer, then cuts it
// into ten pieces, once along and four times across.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDComponentTouchClick;
class Layout;

class SCHitAndCut : public FDBaseScene {
public:
    static Ref<SCHitAndCut> create() { return make<SCHitAndCut>(); }
    ~SCHitAndCut() override;
    bool init() override;

protected:
    void onEnter() override;

private:
    void awaitHammer();
    void raiseHammer();
    void awaitHits();
    void hit();
    void leaveMark();
    void countHit();

    void cutHorizontalChiken();
    void awaitKnife();
    void aimKnife();
    void partRows();

    void cutVerticalChiken();
    void moveVerticalChiken();
    void countCut();
    void finishCutting();

    /// Shows the guide line. The first move of a finger on the knife sends it along the stroke.
    void awaitSwipe(std::string_view guideName, Vec2 stroke, const Callback<>& onCut);

    int hitCount_ = 0;
    int cutIndex_ = 1;
    Ref<Layout> chickenNode_;
    Weak<Sprite> hammer_;
    Weak<FDComponentTouchClick> tap_;
    Ref<Sprite> knife_;
};

} // namespace lantern
