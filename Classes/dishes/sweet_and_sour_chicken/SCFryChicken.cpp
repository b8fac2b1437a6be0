/*
 * Fries the dish in stages that each start from a callback of the one before: oil, chicken,
 * vegetables, seasonings, the stir. Chicken and vegetables share one path, showBowl(),
 * awaitPour(), pour() and finishPour(), and a Helping carries what differs: the pictures and what
 * to do as the pour starts and ends. Several bowls can be on that path at once, so bowlsPouring_
 * guards the shared sound and vegetableCount_ tells when the last vegetable is in.
 */
#include "dishes/sweet_and_sour_chicken/SCFryChicken.h"

#include "dishes/common/Dish.h"
#include "dishes/common/Pouring.h"
#include "dishes/sweet_and_sour_chicken/SCCutVeg.h"
#include "dishes/sweet_and_sour_chicken/SCTakeChicken.h"
#include "food_module/Kitchen.h"
#include "food_module/node/FDNodeBowl.h"
#include "food_module/process/FDProcessAddFlour.h"
#include "food_module/process/FDProcessAddMilk.h"

#include <array>

namespace lantern {
namespace {

constexpr std::string_view chickenInWok = "res/sweet and sour chicken_cut/9-1/pot_chicken_chunk%d.png";
constexpr std::string_view inBowl = "res/sweet and sour chicken_cut/8/vegetable%d.png";
/// Among the bowls' pictures, the chicken has a number between those of the vegetables.
constexpr int chickenNumber = 3;
// Its size is also the number of vegetables to wait for.
constexpr std::array vegetablePraise{"Good job.mp3", "Fabulous.mp3", "Good.mp3"};
constexpr int bowlZ = 6;
constexpr double lipHeight = 20;

} // namespace

bool SCFryChicken::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg5.png");
    onPreviousScene = opener<SCCutVeg>();
    onNextScene = opener<SCTakeChicken>();

    wok_.setUpEmpty(numbered(chickenInWok, 0), at(320, 360));
    oil_.bringIn([this] { showChicken(numbered(inBowl, chickenNumber), at(320, 740)); });
    return true;
}

void SCFryChicken::showChicken(std::string_view content, Vec2 place)
{
    // The fade in the wok takes as long as the content takes to shrink in the bowl, so the chicken
    // seems to pass from one to the other.
    showBowl({.inBowl = std::string(content),
              .falling = "res/sweet and sour chicken_cut/6/chicken_chunk.png",
              .onPourStart = [this] { wok_.food()->run(fadeIn(tuning().getPourDuration())); },
              .onEmpty = [this] { showVegetables(); }},
             place);
}

void SCFryChicken::showVegetables()
{
    showVeg(1, at(66, 745));
    showVeg(2, at(308, 745));
    showVeg(4, at(541, 745));
}

void SCFryChicken::showVeg(int number, Vec2 place)
{
    const std::string inWok = numbered("res/sweet and sour chicken_cut/8/pot_vegetable%d.png", number);
    showBowl({.inBowl = numbered(inBowl, number),
              .falling = numbered("res/sweet and sour chicken_cut/8/fall_%d.png", number),
              .onPourStart = [this, inWok] { wok_.addTopping(inWok); },
              .onEmpty = [this] { countVegetable(); }},
             place);
}

void SCFryChicken::countVegetable()
{
    // The count is read before it grows, so the bowls get entries 0, 1 and 2 in the order they
    // empty; the third makes it 3 and brings the seasonings.
    sounds().playSound(vegetablePraise[vegetableCount_]);
    if (++vegetableCount_ == vegetablePraise.size())
        showOthers();
}

// The way on is not set here: seasonings_ was built with the callback that calls showSpoon().
void SCFryChicken::showOthers()
{
    sounds().playSoundWithKey("sweetandsourchicken_seasoning_in");
    seasonings_.offer(FDProcessAddFlour::create(), "config/process/sc_sugar.plist",
                      "voice_sweetandsourchicken_sugar_pour");
    seasonings_.offer(FDProcessAddMilk::create(), "config/process/sc_ketchup.plist",
                      "voice_sweetandsourchicken_ketchup_squeeze");
    seasonings_.offer(FDProcessAddMilk::create(), "config/process/sc_white.plist",
                      "voice_sweetandsourchicken_vinegar_pour");
}

void SCFryChicken::showSpoon()
{
    // The wok's pictures run one ahead of the rounds: round 1 shows picture 2.
    spatula_.bringIn({.entrySound = "sweetandsourchicken_spatula_in",
                      .rounds = 2,
                      .degreesPerSecond = 150,
                      .onRound = [this](int round) { wok_.cookTo(numbered(chickenInWok, round + 1)); },
                      .onDone = [this] { finishFrying(); }});
}

void SCFryChicken::finishFrying()
{
    sounds().playSoundWithKey("sweetandsourchicken_welldone");
    sounds().playSoundWithKey("voice_sweetandsourchicken_welldone");
    menuLayer->showNextButton();
    wok_.saveAs(dishes::sweetAndSourChicken);
}

void SCFryChicken::showBowl(const Helping& helping, Vec2 place)
{
    auto* bowl = addChildToContentLayer(FDNodeBowl::create("res/sweet and sour chicken_cut/8/ice_bowl1.png",
                                                           "res/sweet and sour chicken_cut/8/ice_bowl2.png"),
                                        bowlZ);
    // pour() scales the content to nothing, and scaling closes in on the anchor, so this makes it
    // shrink towards the left, where the lip is, instead of its centre.
    fdUtils::changeAnchorPoint(bowl->addContent(helping.inBowl, "content", 1), {0.1, 0.65});
    sounds().playSoundWithKey("sweetandsourchicken_ingredients_in2");
    // The helping is copied into each callback on the path, as the caller's is a temporary that is
    // gone before the bowl arrives.
    FDActionHelper::moveInToScene(bowl, place, ActionDirection::left,
                                  [this, bowl, helping] { awaitPour(bowl, helping); });
}

void SCFryChicken::awaitPour(Node* bowl, const Helping& helping)
{
    const PourSpot spot{.position = at(490, 505), .angle = -70, .hintEnd = at(320, 270)};
    awaitDragToPour(this, bowl, spot, tuning().getPourDuration(), [this, bowl, helping] { pour(bowl, helping); });
}

void SCFryChicken::pour(Node* bowl, const Helping& helping)
{
    ++bowlsPouring_;
    pouring_.start();
    wok_.dropPieces(helping.falling, bowl->toWorldFromAnchor({-bowl->contentSize().width / 2, lipHeight}));
    helping.onPourStart();
    bowl->childNamed("content")->run(
        sequence(scaleTo(tuning().getPourDuration(), 0), call([this, bowl, helping] { finishPour(bowl, helping); })));
}

void SCFryChicken::finishPour(Node* bowl, const Helping& helping)
{
    // With two bowls pouring, the first to finish takes the count from 2 to 1 and the sound goes
    // on; the second takes it to 0 and stops it.
    if (--bowlsPouring_ == 0)
        pouring_.stop();
    FDActionHelper::moveOutofSceneAndRemoveSelf(bowl, ActionDirection::right);
    helping.onEmpty();
}

} // namespace lantern
