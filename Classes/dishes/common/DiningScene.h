// The dining room of all four dishes: the current customer sits behind the table, next asks for a rating and moves on
// to the next customer, and the back button returns to the serve-or-eat choice. A subclass's `init` runs this one and
// puts the dish on the table.
#pragma once

#include "dishes/common/Dish.h"
#include "food_module/layer/FDEatBaseScene.h"

namespace lantern {

class Skeleton;

class DiningScene : public FDEatBaseScene {
public:
    bool init() override;

protected:
    explicit DiningScene(const Dish& dish) : dish_(dish) {}

    const Dish& dish() const { return dish_; }
    /// The customer laughs and cheers for three seconds.
    void cheer(Callback<> done = {});

private:
    Dish dish_;
    Ref<Skeleton> customer_;
};

} // namespace lantern
