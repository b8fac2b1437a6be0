// The pop-up window with a stove's or an oven's knobs: a layout whose "guide" animation shows how they turn. Put it
// over the props, `open` it and name its knobs; they answer while it is still growing.
#pragma once

#include "dishes/common/LoopSound.h"
#include "engine/animation/Layout.h"

namespace lantern {

class KnobWindow : public Layout {
public:
    static constexpr int overProps = 10;

    /// The loop of that key sounds while a finger is on a knob.
    static Ref<KnobWindow> create(std::string_view file, std::string_view turningLoop);
    KnobWindow(std::string_view file, std::string_view turningLoop) : Layout(file), turning_(turningLoop) {}

    /// Grows from nothing in the middle of its parent.
    void open();
    /// `onSet` runs once, with a ding, when the part of that name has been given half a turn clockwise.
    void awaitTurn(std::string_view knob, Callback<> onSet);
    void close(Callback<> done);

private:
    void zoomTo(double scale, Callback<> done);

    LoopSound turning_;
};

} // namespace lantern
