// Any bytes, read as a layout or skeleton.
#include "Harness.h"

#include "engine/animation/PuppetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lantern::putAsset("input.ExportJson", data, size);
    lantern::PuppetFile::read("input.ExportJson");
    return 0;
}
