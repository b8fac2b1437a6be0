/*
 * Plates the rice with the shared script that carries each vessel to its target.
 */
#include "dishes/fried_rice/FRTakeRice.h"
#include "playtest/steps/common/WokRules.h"

namespace lantern {
namespace {

const StepScript<FRTakeRice> script(plate);

} // namespace
} // namespace lantern
