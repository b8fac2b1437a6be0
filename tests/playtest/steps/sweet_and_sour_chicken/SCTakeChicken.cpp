/*
 * Plays this step with the shared plate function, without rules of its own.
 */
#include "dishes/sweet_and_sour_chicken/SCTakeChicken.h"
#include "playtest/steps/common/WokRules.h"

namespace lantern {
namespace {

const StepScript<SCTakeChicken> script(plate);

} // namespace
} // namespace lantern
