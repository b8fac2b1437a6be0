// A picture that takes touches from the start and swells a little under the finger.
#pragma once

#include "engine/ui/ImageView.h"

namespace lantern {

class Button : public ImageView {
public:
    static Ref<Button> create(std::string_view file = {}, Callback<> pressed = {});
    explicit Button(std::string_view file);

protected:
    Ref<Widget> blankCopy() const override { return create(pictureFile()); }
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace lantern
