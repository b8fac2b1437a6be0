/*
 * Keeps the chosen kind in the stored picks of the dish, so that later steps can read it without
 * knowing the scene that wrote it, and builds the pot picture and the strainer that depend on the
 * kind.
 */
#include "dishes/fried_noodles/Noodles.h"

#include "dishes/common/Dish.h"
#include "engine/core/Numbered.h"

namespace lantern {
namespace {

constexpr auto kindKey = "noodleIndex";

} // namespace

void chooseNoodles(int kind)
{
    storePick(dishes::friedNoodles, kindKey, kind);
}

int chosenNoodles()
{
    return storedPick(dishes::friedNoodles, kindKey, 1);
}

std::string noodlesInPotPicture(int kind)
{
    return numbered("res/fried noodles_cut/2/pot_noodle%d.png", kind);
}

Ref<FDNodeBowl> createStrainer(int kind, int noodlesZ)
{
    auto strainer =
        FDNodeBowl::create("res/fried noodles_cut/3/griddle_down.png", "res/fried noodles_cut/3/griddle_up.png");
    strainer->addContent(numbered("res/fried noodles_cut/3/griddle_noodle%d.png", kind), "noodle", noodlesZ);
    return strainer;
}

} // namespace lantern
