// Drags its owner with the finger, keeping the owner's anchor point inside the move area. A cancelled touch leaves
// the owner where it is and does not count as the end of the move.
#pragma once

#include "food_module/component/FDComponentTouchBase.h"

namespace lantern {

class FDComponentTouchMove : public FDComponentTouchBase {
public:
    static constexpr const char* componentName = "20FDComponentTouchMove";

    static Ref<FDComponentTouchMove> create();
    FDComponentTouchMove();

    /// Fires for every move of the finger, whether or not the owner could follow.
    Callback<void(const Touch&)> onMoving;
    Callback<void(const Touch&)> onMoveEnded;
    Callback<> onMoveCancelled;

    /// In world space; the visible area until it is set.
    virtual Rect getMoveArea() const { return moveArea_; }
    virtual void setMoveArea(const Rect& area) { moveArea_ = area; }
    /// False keeps the owner still and only reports the moves.
    virtual bool getMoveOwner() const { return moveOwner_; }
    virtual void setMoveOwner(bool move) { moveOwner_ = move; }

protected:
    void onTouchMove(const Touch& touch) override;
    void onTouchEnd(const Touch& touch) override;
    void onTouchCancel(const Touch& touch) override;

private:
    Rect moveArea_;
    bool moveOwner_ = true;
};

} // namespace lantern
