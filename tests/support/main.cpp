#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // The graphics driver runs threads, which a plain fork would leave behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    lantern::renderer().shutDown();
    return result;
}
