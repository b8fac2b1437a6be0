// A node that shows a picture and has its size, anchored at its centre. Creating one never fails: a picture that is
// missing or damaged logs one error and leaves the sprite empty.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace lantern {

class Sprite : public Node {
public:
    /// With no name, or a null texture, it is empty until it is given a picture.
    static Ref<Sprite> create(std::string_view file = {});
    static Ref<Sprite> create(const Ref<Texture>& texture);
    Sprite();

    /// Both show the whole of the new picture and take its size.
    void setPicture(std::string_view file);
    void setTexture(const Ref<Texture>& texture);
    /// The name that the picture was asked for by; empty if it came from no file.
    const std::string& pictureFile() const { return file_; }
    /// Null while the sprite is empty.
    const Ref<Texture>& texture() const { return texture_; }

    /// Shows only this part, in pixels from the picture's top-left corner, and takes its size.
    void setTextureRect(const Rect& part);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Texture> texture_;
    std::string file_;
    Rect part_;
};

} // namespace lantern
