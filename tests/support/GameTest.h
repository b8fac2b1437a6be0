// The fixture for tests of the game's own code: an EngineTest with the real assets, the search paths, the sound table
// and the design area, as after a launch. `addPicture` and `addFile` put a stand-in in a real asset's place.
#pragma once

#include "food_module/layer/FDBaseScene.h"
#include "support/EngineTest.h"

namespace lantern {

class GameTest : public EngineTest {
public:
    GameTest();

    /// Starts again with an empty scene on a screen of this size, and fits the design area to it.
    void setScreenSize(Size size);

    /// A step scene with nothing in it, running.
    FDBaseScene* runBareStep();
    /// The screen or dialog of this class that stands directly in the running scene, or null.
    template <class T>
    static T* shown()
    {
        for (const auto& child : scene().children()) {
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
        }
        return nullptr;
    }

    /// Taps the middle of the node.
    void tapOn(const Node* node);
    /// Lets the next button grow in, and taps where it stands.
    void pressNext(const FDBaseScene* step);

    /// The file that the sound table gives for the key, to compare with `takeSounds` or the sounding loops.
    static std::string soundOf(std::string_view key);
    /// How often the key's sound has been played since the last `takeSounds`.
    int timesHeard(std::string_view key) const;

protected:
    /// Also forgets the hints, the loops and changed tuning values.
    void TearDown() override;
};

} // namespace lantern
