/*
 * Ties the two shared table scripts to the decoration and eating scenes of three dishes, by
 * file-level StepScript objects that nothing here calls by name.
 */
#include "dishes/fried_noodles/FDDecoration.h"
#include "dishes/fried_noodles/FDEat.h"
#include "dishes/fried_rice/FRDecoration.h"
#include "dishes/fried_rice/FREat.h"
#include "dishes/sweet_and_sour_chicken/SCDecoration.h"
#include "dishes/sweet_and_sour_chicken/SCEat.h"
#include "playtest/steps/common/Table.h"

namespace lantern {
namespace {

const StepScript<FRDecoration> riceTable(setTable);
const StepScript<FDDecoration> noodleTable(setTable);
const StepScript<SCDecoration> chickenTable(setTable);

// Each meal names the decoration scene of its own dish, which is to be played before it.
const StepScript<FREat> riceMeal(dine, afterPlaying("FRDecoration"));
const StepScript<FDEat> noodleMeal(dine, afterPlaying("FDDecoration"));
const StepScript<SCEat> chickenMeal(dine, afterPlaying("SCDecoration"));

} // namespace
} // namespace lantern
