// A bag of powder and a loaded spoon, which the child drags to the spot, where it tips. `onAddContent` replaces the
// dust and the sound as well as the content picture. Keys, beside FDProcessBase's:
//     flourFile         picture    the bag
//     flourPosition     place      where it comes to rest
//     spoonFile         picture    the spoon, its bowl at the lower left
//     spoonPosition     place      where it comes to rest
//     spoonContentFile  picture    the load, centred like the spoon
//     pourSoundFile     text       the sound file that loops while it pours
//     particleFile      particles  optional: dust from the spoon's lower left corner. Without it the load slides off
#pragma once

#include "food_module/process/FDProcessAddBase.h"

namespace lantern {

class FDNodeContentSpoon;

class FDProcessAddFlour : public FDProcessAddBase {
public:
    static Ref<FDProcessAddFlour> create();
    ~FDProcessAddFlour() override;

private:
    void readKeys(ProcessPlist& plist) override;
    void bringIn() override;
    void awaitPour();
    void beginPour();
    void raiseDust();
    void removeDust();
    void finishPour();

    std::string flourFile_;
    Vec2 flourPosition_;
    std::string spoonFile_;
    Vec2 spoonPosition_;
    std::string spoonContentFile_;
    std::string pourSoundFile_;
    std::string particleFile_;
    Weak<Node> bag_;
    Weak<FDNodeContentSpoon> spoon_;
    Weak<Node> dust_;
};

} // namespace lantern
