#include "food_module/node/PaintMask.h"

#include "engine/core/Log.h"
#include "framework/painting/ScribbleUtil.h"

namespace lantern {

void PaintMask::load(std::string_view file)
{
    const auto image = Image::load(file);
    image_ = image.value_or(Image());
    if (!painter_)
        painter_ = ScribblePatternNode::create(image_.size());
    if (!expect(image.has_value(), "FDComponentScribblePattern", "mask创建失败!"))
        return;
    sprite_->setPicture(file);
    painter_->setPattern(file);
}

void PaintMask::addTo(Node& parent) const
{
    constexpr int z = 2;
    parent.addChild(painter_, z);
    parent.add(sprite_, z)->setVisible(false);
}

bool PaintMask::takeColorAt(Vec2 point) const
{
    const Color color = ScribbleUtil::getColor(image_, sprite_->toLocal(point));
    if (color.a == 0)
        return false;
    painter_->setPatternColor(color);
    return true;
}

} // namespace lantern
