// Shows the finished dish and lets the child choose between two hanging signs: to eat it, or to serve it. Whoever
// opens the screen fills in its statics first.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class ChooseServeOrEat : public FDBaseScene {
public:
    /// "FR", "FD", "SC" or "FC". The last, the fortune cookie, comes without chopsticks and tea.
    static inline std::string foodName;
    static inline std::string foodFile;
    static inline int chopstickIndex = 0;
    static inline int teaIndex = 0;

    static Ref<ChooseServeOrEat> create();
    bool init() override;

private:
    void addChopsticksAndTea();
    void addDish();
    void dropSign(std::string_view file, Vec2 hook, double wait, void (*land)(Sprite&));
};

} // namespace lantern
