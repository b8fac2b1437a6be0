/*
 * Uncovers a picture from its right end by cropping it to the length pulled out so far. Each
 * finger movement goes through `pullBy`, which updates that length and reports when the pull is
 * complete.
 */
#include "food_module/node/FDNodeFreshFilm.h"

#include "food_module/component/FDComponentTouchMove.h"

#include <algorithm>

namespace lantern {

Ref<FDNodeFreshFilm> FDNodeFreshFilm::create(std::string_view file)
{
    return make<FDNodeFreshFilm>(file);
}

bool FDNodeFreshFilm::init(std::string_view file)
{
    film_ = add(Sprite::create(file), 1);
    wholeSize_ = film_->contentSize();
    mainNode = film_;
    return true;
}

void FDNodeFreshFilm::readyToPull(Direction /*direction*/, double startLength, double fullLength)
{
    startLength_ = startLength;
    fullLength_ = fullLength;
    visibleLength_ = startLength;
    // Holding the right edge makes the strip grow to the left.
    film_->setAnchor({1, 0.5});
    showLength();

    auto* drag = attach(FDComponentTouchMove::create());
    drag->setMoveOwner(false);
    drag->onTouchBeganFilter = [this](const Touch&) {
        onPullBegan();
        return true;
    };
    drag->onMoving = [this, drag](const Touch& touch) {
        if (pullBy(-touch.delta().x)) {
            drag->setEnabled(false);
            onPullFinished();
        }
    };
    drag->onMoveEnded = [this](const Touch&) { onPullEnded(); };
}

bool FDNodeFreshFilm::pullBy(double distance)
{
    // Leftward movement arrives as positive; dragging back shortens the film, but not below its
    // starting length.
    visibleLength_ = std::max(startLength_, visibleLength_ + distance);
    if (visibleLength_ >= fullLength_)
        return true;
    showLength();
    return false;
}

void FDNodeFreshFilm::showLength()
{
    // With a picture 400 wide and 100 visible, this shows the columns from 300 to 400.
    film_->setTextureRect({{wholeSize_.width - visibleLength_, 0}, {visibleLength_, wholeSize_.height}});
}

} // namespace lantern
