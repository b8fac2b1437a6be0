/*
 * Plates the noodles with the shared plating script, the same in both styles.
 */
#include "dishes/fried_noodles/FDTakeNoodle.h"
#include "playtest/steps/common/WokRules.h"

namespace lantern {
namespace {

const StepScript<FDTakeNoodle> script(plate);

} // namespace
} // namespace lantern
