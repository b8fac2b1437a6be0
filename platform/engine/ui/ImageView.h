// A widget that shows a picture and has its size.
#pragma once

#include "engine/ui/Widget.h"

namespace lantern {

class Sprite;

class ImageView : public Widget {
public:
    /// With an empty name it shows nothing until it is given a picture.
    static Ref<ImageView> create(std::string_view file = {});
    explicit ImageView(std::string_view file);

    void setPicture(std::string_view file);
    const std::string& pictureFile() const { return file_; }

protected:
    Ref<Widget> blankCopy() const override { return create(file_); }
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawPicture(Renderer& renderer, const DrawState& state, double scale);

private:
    std::string file_;
    Ref<Sprite> picture_;
};

} // namespace lantern
