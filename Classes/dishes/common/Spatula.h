// A stir-fry: the spatula and its bar come in, and for as long as the child holds it the food spins, the oil shrinks,
// the seasonings melt in and the bar fills. It can be brought in again once it has left.
#pragma once

#include "dishes/common/Wok.h"
#include "food_module/services/ActionDirection.h"

namespace lantern {

class FDComponentMix;
class FDNodeProgress;

class Spatula {
public:
    static constexpr std::string_view picture = "res/fry rice/13-16/spatula.png";

    struct Stir {
        std::string_view entrySound;
        int rounds = 1;
        /// The held time of one round, in tuned mix intervals.
        int intervalsPerRound = 1;
        double degreesPerSecond = 200;
        ActionDirection barExit = ActionDirection::left;
        /// Fires after every round but the last, with its number from 1.
        Callback<void(int)> onRound = {};
        /// Fires after the last, with the food at rest, as the spatula starts to leave.
        Callback<> onDone = {};
    };

    explicit Spatula(Wok& wok) : wok_(wok) {}

    void bringIn(Stir stir);

private:
    double roundSeconds() const;
    void awaitStir();
    std::vector<Weak<Node>> setWokInMotion();
    void finishRound(FDComponentMix& mix);
    void leave();

    Wok& wok_;
    Stir stir_;
    int roundsDone_ = 0;
    Weak<Sprite> spatula_;
    Weak<FDNodeProgress> bar_;
};

} // namespace lantern
