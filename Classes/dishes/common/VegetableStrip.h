// The strip of twelve bowls above the wok. A tapped bowl flies over and pours itself in, one at a time and as often as
// the child likes. The next button shows after each, and is hidden while a bowl is away.
#pragma once

#include "dishes/common/LoopSound.h"
#include "dishes/common/Wok.h"

namespace lantern {

class FDNodeBowl;
class FDNodeCycleScroll;

class VegetableStrip {
public:
    struct Style {
        std::string_view entrySound;
        std::string_view tapVoice;
        std::string_view pourLoop;
        /// How far the bowls glide to the left as they come in.
        double glide = 0;
    };

    VegetableStrip(Wok& wok, const Style& style) : wok_(wok), style_(style), pouring_(style.pourLoop) {}

    void show();
    void remove();

private:
    void serve(Node& item);
    void startPour(FDNodeBowl& bowl, int vegetable);
    void putBack(Node& item);

    Wok& wok_;
    Style style_;
    LoopSound pouring_;
    Weak<FDNodeCycleScroll> strip_;
};

} // namespace lantern
