// The four dishes, and the pictures through which a dish passes from the step that cooks it to the screens that show
// it.
#pragma once

#include <string>
#include <string_view>

namespace lantern {

struct Dish {
    /// Its name in `ChooseServeOrEat::foodName`.
    std::string_view code;
    /// Where the value store keeps the child's picks.
    std::string_view group;
    /// The name of the picture that it saves in the writable folder.
    std::string_view savedPicture;
};

namespace dishes {

inline constexpr Dish friedRice{"FR", "FryRice", "fryRiceTmp.png"};
inline constexpr Dish friedNoodles{"FD", "FryNoodle", "fryNoodleTmp.png"};
inline constexpr Dish sweetAndSourChicken{"SC", "SweetChicken", "sweetChickenTmp.png"};
/// The cookies store no picks, and what they save is the child's note.
inline constexpr Dish fortuneCookies{"FC", "", "FortuneCookieTip.png"};

} // namespace dishes

/// The file to show for the dish: what was saved last, or a stock picture if nothing was saved yet.
/// `Sprite::create(freshPicture(dishes::friedRice))`
std::string freshPicture(const Dish& dish);

/// One of the child's picks for the dish. Where none was made, the fallback is stored and answered.
int storedPick(const Dish& dish, std::string_view key, int fallback);
void storePick(const Dish& dish, std::string_view key, int pick);

} // namespace lantern
