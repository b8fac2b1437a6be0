// The spoon that fills a bowl with rice in three scoops, from the sack or from the cooker. It bobs until it is first
// touched. The scene's content layer owns it, and the scene sends it away when the bowl is full.
#pragma once

#include "food_module/node/FDNodeContentSpoon.h"

namespace lantern {

class RiceSpoon : public FDNodeContentSpoon {
public:
    /// The points are in world space.
    struct Errand {
        std::string loadPicture;
        Vec2 scoopAt;
        Vec2 pourAt;
        /// A sound key, played so many seconds into each scoop.
        std::string_view scoopSound;
        double scoopSoundDelay = 0;
    };

    static Ref<RiceSpoon> create(std::string_view spoonFile) { return make<RiceSpoon>(spoonFile); }

    /// Receives the number of the scoop, from 1, as the spoon comes up loaded.
    Callback<void(int)> onLoaded;
    Callback<> onTipped;
    Callback<> onBowlFull;

    /// The heap is the bowl's content, which grows from nothing by a third with each pour.
    void fill(Node* heap, Errand errand);

private:
    void bobUntilTouched();
    void load();
    void tipOut();
    void finishScoop();

    Weak<Node> heap_;
    Errand errand_;
    int scoopCount_ = 0;
};

} // namespace lantern
