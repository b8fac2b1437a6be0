// A prop that is painted on wherever its user says: each dab uncovers the pattern within the mask's area of the
// colour under the dab. It hears no touches itself.
#pragma once

#include "food_module/node/FDNodeBase.h"
#include "food_module/node/PaintMask.h"

namespace lantern {

class FDNodeScribblePattern : public FDNodeBase {
public:
    static Ref<FDNodeScribblePattern> create(std::string_view maskFile, std::string_view patternFile);
    virtual bool init(std::string_view maskFile, std::string_view patternFile);

    void setPartter(std::string_view patternFile);
    void paint(Vec2 worldPoint);

private:
    using FDNodeBase::init;

    PaintMask mask_;
};

} // namespace lantern
