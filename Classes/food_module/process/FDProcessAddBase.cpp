/*
 * Puts the ingredient's picture into the dish, unless a hook is set, which then does the whole
 * job.
 */
#include "food_module/process/FDProcessAddBase.h"

#include "food_module/Kitchen.h"

namespace lantern {

void FDProcessAddBase::addContent(double fadeSeconds)
{
    if (onAddContent) {
        onAddContent();
        return;
    }
    Sprite* content = scene().addSpriteToContentLayer(contentFile(), contentPosition(), contentZ, true);
    fdUtils::fadeIn(content, {}, fadeSeconds);
}

} // namespace lantern
