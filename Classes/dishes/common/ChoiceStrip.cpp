/*
 * The strip gets its direction, size and pitch before it is filled with pictures, and is then
 * scrolled by the glide over the usual move duration. The caller gets it back without waiting for
 * the glide to end.
 */
#include "dishes/common/ChoiceStrip.h"

#include "food_module/Kitchen.h"

namespace lantern {

FDNodeCycleScroll* glideInChoices(FDBaseScene* scene, const ChoiceStrip& choices)
{
    auto* strip = scene->addChildToContentLayer(FDNodeCycleScroll::create(), 1);
    strip->setCycleScrollDirection(ScrollView::Direction::horizontal);
    strip->setCycleScrollSize({scene->contentSize().width, 500});
    strip->setMargin(choices.pitch);
    strip->setPosition(choices.position);
    strip->setupWithConfig(choices.pictureFormat, 0, 4);
    strip->scrollBy(tuning().getMoveDuration(), {choices.glide, 0});
    return strip;
}

} // namespace lantern
