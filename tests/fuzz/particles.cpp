// Any bytes, read as a particle file.
#include "Harness.h"

#include "engine/animation/ParticleRecipe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lantern::putAsset("input.plist", data, size);
    lantern::ParticleRecipe::read("input.plist");
    return 0;
}
