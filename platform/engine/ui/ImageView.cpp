/*
 * The picture lives in a sprite that is not added as a child: draw places and visits it by hand,
 * so a subclass can scale the picture without scaling the widget or its children.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/Sprite.h"

namespace lantern {

Ref<ImageView> ImageView::create(std::string_view file)
{
    return make<ImageView>(file);
}

ImageView::ImageView(std::string_view file) : picture_(Sprite::create())
{
    if (!file.empty())
        setPicture(file);
}

void ImageView::setPicture(std::string_view file)
{
    file_ = file;
    picture_->setPicture(file_);
    setContentSize(picture_->contentSize());
}

void ImageView::draw(Renderer& renderer, const DrawState& state)
{
    drawPicture(renderer, state, 1);
}

void ImageView::drawPicture(Renderer& renderer, const DrawState& state, double scale)
{
    // Set on each drawing because the content size can change after setPicture, as in clone; the
    // picture then stays in the middle and is not stretched.
    picture_->setPosition(contentSize().centre());
    picture_->setScale(scale);
    picture_->visit(renderer, state);
}

} // namespace lantern
