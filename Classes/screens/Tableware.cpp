/*
 * Lays numbered tableware on a screen's content layer and returns the new sprite to the caller.
 */
#include "screens/Tableware.h"

#include "food_module/Kitchen.h"

namespace lantern {

Sprite* layChopsticks(FDBaseScene& screen, int kind, Vec2 matPosition, Vec2 position)
{
    // The mat goes first: both have the same z, so the later chopsticks lie on top. Only the
    // chopsticks are returned.
    screen.addSpriteToContentLayer("res/fry rice/24-26/chopsticks_bg.png", matPosition, tablewareZ);
    return screen.addSpriteToContentLayer(numbered(chopsticksFormat, kind), position, tablewareZ);
}

Sprite* layTeaCup(FDBaseScene& screen, int kind, Vec2 position)
{
    Sprite* cup = screen.addSpriteToContentLayer(numbered(teaCupFormat, kind), position, tablewareZ);
    fdUtils::showParticle(cup, {cup->contentSize().width / 2, 140}, steamParticles);
    return cup;
}

} // namespace lantern
