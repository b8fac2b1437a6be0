/*
 * A counter goes up with each offer and down with each seasoning used, and when it reaches zero
 * `onAllUsed` fires. Offers that belong together must therefore all be made before the first is
 * used up. The callbacks hold a plain `this`, so the object has to outlive the processes.
 */
#include "dishes/common/Seasonings.h"

#include "dishes/common/Wok.h"
#include "food_module/Kitchen.h"
#include "food_module/process/FDProcessAddOil.h"
#include "food_module/process/FDProcessAddPepper.h"
#include "food_module/process/FDProcessAddSalt.h"

namespace lantern {

void Seasonings::offer(const Ref<FDProcessAddBase>& process, const std::string& plist, std::string_view praise,
                       Callback<> onAddContent)
{
    ++unused_;
    scene_.addChild(process);
    // The praise is captured as a view, so its text must live as long as the process; a string
    // literal does.
    process->doProcess(&scene_, plist, [this, praise] { countUsed(praise); });
    process->onAddContent = std::move(onAddContent);
}

void Seasonings::offerSaltSoyAndPepper(const Praise& praise)
{
    const double pour = tuning().getPourDuration();
    // The three offers bring the counter to 3. The salt's mark fades in over one second, the other
    // two over the pour duration.
    offer(FDProcessAddSalt::create(), "config/process/fr_salt1.plist", praise.salt,
          mark("res/fried noodles_cut/7_0/salt1.png", at(230, 320), 1));
    offer(FDProcessAddOil::create(), "config/process/fr_oil1.plist", praise.soySauce,
          mark("res/fried noodles_cut/7_0/soy2.png", at(371, 310), pour));
    offer(FDProcessAddPepper::create(), "config/process/fr_pepper.plist", praise.pepper,
          mark("res/fried noodles_cut/7_0/pepper1.png", at(320, 310), pour));
}

Callback<> Seasonings::mark(std::string_view picture, Vec2 place, double fadeSeconds)
{
    // Nothing is drawn yet: the returned callback adds the mark when the process calls it.
    return [this, picture, place, fadeSeconds] {
        fdUtils::fadeIn(scene_.addSpriteToContentLayer(picture, place, Wok::z, true), {}, fadeSeconds);
    };
}

void Seasonings::countUsed(std::string_view praise)
{
    sounds().playSoundWithKey(praise);
    // The last praise has already been started when `onAllUsed_` runs. An offer made after that
    // begins a new count and can fire it again.
    if (--unused_ == 0)
        onAllUsed_();
}

} // namespace lantern
