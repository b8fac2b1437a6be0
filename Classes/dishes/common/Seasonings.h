// Three seasonings that are offered at once, each an ingredient process. The child uses them in any order, or together.
// What they leave on the food is registered with the scene, and the next stir fades it away.
#pragma once

#include "food_module/process/FDProcessAddBase.h"

namespace lantern {

class Seasonings {
public:
    struct Praise {
        std::string_view salt;
        std::string_view soySauce;
        std::string_view pepper;
    };

    /// `onAllUsed` fires as the last of them starts to leave.
    Seasonings(FDBaseScene& scene, Callback<> onAllUsed) : scene_(scene), onAllUsed_(std::move(onAllUsed)) {}

    /// Starts one. The voice of that key speaks when it has been used.
    void offer(const Ref<FDProcessAddBase>& process, const std::string& plist, std::string_view praise,
               Callback<> onAddContent = {});
    void offerSaltSoyAndPepper(const Praise& praise);

private:
    Callback<> mark(std::string_view picture, Vec2 place, double fadeSeconds);
    void countUsed(std::string_view praise);

    FDBaseScene& scene_;
    Callback<> onAllUsed_;
    int unused_ = 0;
};

} // namespace lantern
