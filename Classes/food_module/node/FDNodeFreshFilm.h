// Cling film. Only a strip of it shows at first, and a finger dragged across it pulls out more; the film itself stays
// where it is.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeFreshFilm : public FDNodeBase {
public:
    /// Out of a roll at the right, towards the left.
    enum class Direction { left = 0 };

    static Ref<FDNodeFreshFilm> create(std::string_view file);
    virtual bool init(std::string_view file);

    Callback<> onPullBegan;
    Callback<> onPullEnded;
    /// Fires once, when the full length is out; the film then takes no more touches.
    Callback<> onPullFinished;

    void readyToPull(Direction direction, double startLength, double fullLength);

private:
    using FDNodeBase::init;

    /// Answers whether the full length is out.
    bool pullBy(double distance);
    void showLength();

    Ref<Sprite> film_;
    Size wholeSize_;
    double startLength_ = 0;
    double fullLength_ = 0;
    double visibleLength_ = 0;
};

} // namespace lantern
