/*
 * Remembers which rice was chosen, under the fried rice dish, and builds the bowls that show it.
 * Both filled bowls call their content "rice", and the scenes look it up by that name to shrink,
 * grow or fade it, so the name must stay the same in both.
 */
#include "dishes/fried_rice/Rice.h"

#include "dishes/common/Dish.h"
#include "engine/core/Numbered.h"

namespace lantern {
namespace {

constexpr auto riceKey = "riceIndex";

} // namespace

int storedRice()
{
    return storedPick(dishes::friedRice, riceKey, 1);
}

void storeRice(int riceIndex)
{
    storePick(dishes::friedRice, riceKey, riceIndex);
}

Ref<FDNodeBowl> createRawRiceBowl(int riceIndex)
{
    auto bowl = FDNodeBowl::create("res/fry rice/1-2/bowl1_0.png", "res/fry rice/1-2/bowl1_1.png");
    bowl->addContent(numbered("res/fry rice/1-2/bowl1_rice%d.png", riceIndex), "rice", 1);
    return bowl;
}

Ref<FDNodeBowl> createCookedRiceBowl(int riceIndex)
{
    auto bowl = createPorcelainBowl();
    bowl->addContent(numbered("res/fry rice/6-12/bowl2_rice%d.png", riceIndex), "rice", 1);
    return bowl;
}

Ref<FDNodeBowl> createPorcelainBowl()
{
    return FDNodeBowl::create("res/fry rice/6-12/bowl2_0.png", "res/fry rice/6-12/bowl2_1.png");
}

} // namespace lantern
