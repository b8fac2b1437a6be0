/*
 * Builds the customer whose turn it is from that customer's numbered files, and passes the turn on
 * before the street reopens, so that the new street already finds the next one.
 */
#include "screens/Customer.h"

#include "food_module/layer/OpenScreen.h"
#include "screens/ChooseFoodScene.h"

#include <fmt/core.h>

namespace lantern {
namespace {

constexpr int customerCount = 4;

} // namespace

Ref<Skeleton> createCurrentCustomer(std::string_view animation)
{
    auto customer = Skeleton::create(fmt::format("res/npc_mosk/npc{0}/npc{0}.ExportJson", ChooseFoodScene::npcIndex));
    customer->play(animation, Repeat::forever);
    return customer;
}

void moveOnToNextCustomer()
{
    if (director().isChangingScene())
        return;
    // Stays within 1 to 4: 3 % 4 + 1 gives 4, and 4 % 4 + 1 gives 1 again.
    ChooseFoodScene::npcIndex = ChooseFoodScene::npcIndex % customerCount + 1;
    openScreen<ChooseFoodScene>();
}

} // namespace lantern
