/*
 * A dish's picture is looked for in the writable folder and then in the stock, while its picks are
 * kept under the dish's group in the value store.
 */
#include "dishes/common/Dish.h"

#include "engine/files/Files.h"
#include "framework/DataManager.h"

namespace lantern {

std::string freshPicture(const Dish& dish)
{
    std::string saved = files().writablePath(dish.savedPicture);
    // Before fried rice is first saved, for example, the answer is "res/stock/fryRiceTmp.png".
    if (!files().exists(saved))
        return std::string("res/stock/").append(dish.savedPicture);
    return saved;
}

int storedPick(const Dish& dish, std::string_view key, int fallback)
{
    DataManager& store = DataManager::getInstance();
    // A pick stored earlier survives this insert, so the read below returns it rather than the
    // fallback.
    store.insertDataNotOverrideOriginData(dish.group, key, fallback);
    return store.getData(dish.group, key).asInt();
}

void storePick(const Dish& dish, std::string_view key, int pick)
{
    DataManager::getInstance().insertDataOverrideOriginData(dish.group, key, pick);
}

} // namespace lantern
