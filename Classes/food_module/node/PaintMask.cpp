/*
 * Keeps a mask both as an image, to read colours from, and as a hidden sprite, which turns world
 * points into places on that image. `load` has to come first, since it creates the painter that
 * the other methods use.
 */
#include "food_module/node/PaintMask.h"

#include "engine/core/Log.h"
#include "framework/painting/ScribbleUtil.h"

namespace lantern {

void PaintMask::load(std::string_view file)
{
    const auto image = Image::load(file);
    maskImage_ = image.value_or(Image());
    if (!scribbleNode_)
        scribbleNode_ = ScribblePatternNode::create(maskImage_.size());
    if (!expect(image.has_value(), "FDComponentScribblePattern", "mask创建失败!"))
        return;
    maskSprite_->setPicture(file);
    scribbleNode_->setPattern(file);
}

void PaintMask::addTo(Node& parent) const
{
    constexpr int z = 2;
    parent.addChild(scribbleNode_, z);
    parent.add(maskSprite_, z)->setVisible(false);
}

bool PaintMask::takeColorAt(Vec2 point) const
{
    const Color color = ScribbleUtil::getColor(maskImage_, maskSprite_->toLocal(point));
    if (color.a == 0)
        return false;
    scribbleNode_->setPatternColor(color);
    return true;
}

} // namespace lantern
