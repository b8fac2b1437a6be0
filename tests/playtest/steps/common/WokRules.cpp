/*
 * Works the wok by rules and compares the saved dish with what lay in the wok. wokRules carries,
 * pours and stirs, and wokRulesWithStrip adds the picking of vegetables. cookAndCheckPicture
 * follows either set and, as it goes, keeps a list of the layers on the food with the transforms
 * that lead to them from the saved picture. After the step, checkPicture uses that list to look
 * for each layer in the saved file.
 */
#include "playtest/steps/common/WokRules.h"

#include "dishes/common/Wok.h"
#include "engine/core/Numbered.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "food_module/component/FDComponentAccelerateRotate.h"
#include "food_module/component/FDComponentMix.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/layer/FDBaseScene.h"
#include "food_module/node/FDNodeCycleScroll.h"

#include <algorithm>

namespace lantern {
namespace {

using Drag = FDComponentTouchMoveToPosition;

void carryToItsSpot(ScriptedPlayer& player, Node& vessel, Vec2 grip)
{
    // The finger moves by the vessel's own way to its target, so the place of the grip doesn't
    // matter. A vessel at (100, 100) with its target at (300, 400), gripped at (120, 130), is let
    // go with the finger at (320, 430).
    const auto* drag = dynamic_cast<Drag*>(vessel.component(Drag::componentName));
    player.drag(grip, grip + drag->getTargetPosition() - vessel.worldPosition(), 0.5);
}

/// The gesture goes on into the pour, so that its screenshot shows the stream.
void tapAndWatch(ScriptedPlayer& player, Node& /*vessel*/, Vec2 grip)
{
    player.tap(grip);
    player.wait(1.2);
}

// Both conditions are needed: the strip must be at rest and the scene must not be busy. The
// reference casts throw if the running screen is not an FDBaseScene.
bool takesAPick(Node& strip)
{
    return dynamic_cast<FDNodeCycleScroll&>(strip).takesTaps() && !dynamic_cast<FDBaseScene&>(*runningScreen()).isBusy;
}

void pickAndWatch(ScriptedPlayer& player, Node& vegetable, Vec2 grip)
{
    // The tag of the vegetable's parent numbers the layer that it becomes: tag 3 gives pot_3.png.
    // It is read before the tap sets anything moving.
    const std::string layer = numbered("pot_%d.png", vegetable.parent()->tag());
    player.tap(grip);
    player.wait(3);
    player.check(ScriptedPlayer::sees(picture(layer)), "the tapped bowl has poured " + layer);
}

/// A layer on the food, and the way from the saved picture's space into its own.
struct Topping {
    std::string file;
    Transform fromPicture;
};

/// The topmost first.
std::vector<Topping> toppingsInWok()
{
    std::vector<Topping> toppings;
    // Layers whose parent lies at another z than Wok::z are left out, so the same pictures
    // elsewhere on the screen don't count.
    for (const Node* layer :
         picture("pot_*.png").where([](Node& node) { return node.parent()->z() == Wok::z; }).all()) {
        const Node& food = *layer->parent();
        // In the saved picture the food's position falls on the centre of its content. With
        // content of 400 x 300 and the food at (320, 350), everything moves by (-120, -200), which
        // brings that position to (200, 150).
        const Transform centred = Transform::translation(food.contentSize().centre() - food.position());
        // The product leads from the layer through the food into the saved picture; its inverse
        // takes a point of the picture back into the layer.
        toppings.push_back({dynamic_cast<const Sprite&>(*layer).pictureFile(),
                            (centred * food.toParentTransform() * layer->toParentTransform()).inverse()});
    }
    return toppings;
}

// The three channel differences are added up and alpha is ignored: 30, 30 and 29 make 89 and pass,
// 30 each make 90 and don't.
bool isAlike(Color first, Color second)
{
    constexpr int blurOfTurning = 90;
    return std::abs(first.r - second.r) + std::abs(first.g - second.g) + std::abs(first.b - second.b) < blurOfTurning;
}

void checkPicture(ScriptedPlayer& player, const Image& saved, const std::vector<Topping>& toppings)
{
    // Every second pixel of every second row is tried, at its middle. The list shrinks from layer
    // to layer, so a lower one is judged only where those above leave it bare.
    std::vector<Vec2> uncovered;
    for (int y = 0; y < saved.height(); y += 2) {
        for (int x = 0; x < saved.width(); x += 2)
            uncovered.emplace_back(x + 0.5, y + 0.5);
    }
    for (const Topping& topping : toppings) {
        const Image layer = Image::load(topping.file).value_or(Image{});
        int solid = 0;
        int found = 0;
        // A half-transparent point hides what is below but mixes with it, so it is taken off the
        // list without being counted. Only fully opaque points are compared.
        std::erase_if(uncovered, [&](Vec2 point) {
            const Color poured = layer.colorAt(topping.fromPicture.apply(point));
            solid += poured.a == 255;
            found += poured.a == 255 && isAlike(poured, saved.colorAt(point));
            return poured.a > 0;
        });
        // Of 200 opaque points 160 must match. A layer that is wholly covered by others has none,
        // and passes with 0 of 0.
        player.check(found >= solid * 0.8,
                     fmt::format("the saved picture holds {} ({} of {} points)", topping.file, found, solid));
    }
}

} // namespace

std::vector<Rule> wokRules(Style style)
{
    const bool tilts = style == Style::second;
    const Query toCarry = carrying<Drag>();
    const Query toTilt = carrying<FDComponentAccelerateRotate>();
    // The second style taps only the soy and leaves the other vessels to the tilt.
    const Query toTap = tilts ? picture("soy.png").with<FDComponentTouchClick>() : carrying<FDComponentTouchClick>();
    const Vec2 oilSpot = at(174, 504);
    // The vessel at the oil's spot needs the opposite tilt, hence the two rules split by a
    // distance of 5. The other one holds back while anything still waits to be carried, since a
    // tilt would pour the vessels already in place.
    return {
        when(toTap).perform("pour", tapAndWatch, 1.1),
        when(toTilt.near(oilSpot, 5)).onlyIf(tilts).tilt(1),
        when(toTilt.awayFrom(oilSpot, 5)).onlyIf(tilts).unless(toCarry).tilt(-1),
        when(toCarry.closestTo(pick(style, at(640, 740), at(0, 740)))).perform("carry", carryToItsSpot, 0.3),
        when(carrying<FDComponentMix>()).stirAt(at(310, 350), pick(style, 70, 45)),
    };
}

std::vector<Rule> wokRulesWithStrip(Style style)
{
    // Both added rules apply only alongside a strip that takesAPick, so neither a swipe nor a tap
    // falls into a pour or a scroll.
    const Query strip = ofType<FDNodeCycleScroll>().where(takesAPick);
    const Query bowl = picture("bowl3_*.png").inside(ofType<FDNodeCycleScroll>());
    std::vector<Rule> rules = wokRules(style);
    rules.push_back(
        when(bowl.closestTo(at(500, 735))).alongWith(strip).onlyIf(style == Style::second).once().dragBy({-440, 0}));
    rules.push_back(when(bowl).alongWith(strip).times(3).perform("pick", pickAndWatch, 2.2));
    return rules;
}

void cookAndCheckPicture(ScriptedPlayer& player, const Dish& dish, const std::vector<Rule>& rules)
{
    std::vector<Topping> toppings;
    // The condition never holds and so never ends the following; it is there to be asked. Each
    // time it replaces the list, and what is left afterwards is the last look into the wok.
    const auto keepLooking = [&toppings] {
        toppings = toppingsInWok();
        return false;
    };
    player.followUntil(keepLooking, rules);

    // A child may have left for home before the dish was done.
    const std::string path = files().writablePath(dish.savedPicture);
    player.check(files().exists(path) && !toppings.empty(), "the dish was saved, with something poured on it");
    const auto saved = Image::load(path);
    player.check(saved.has_value(), "the saved dish can be read");
    checkPicture(player, *saved, toppings);
}

// Both styles plate alike: whatever can be carried goes to its target.
void plate(ScriptedPlayer& player, Style /*style*/)
{
    player.follow({when(carrying<Drag>()).perform("carry", carryToItsSpot, 0.3)});
}

} // namespace lantern
