// A race planted on purpose: a thread writes a picture's pixels while the main thread hands them to the driver, with
// nothing between the two that orders them. The ThreadSanitizer build runs it and expects the race to be reported, so
// that a suppression which hid what the driver reads would fail that build's tests.
#include "engine/core/Surface.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

int main()
{
    constexpr int side = 64;
    const auto surface = lantern::Surface::openOffscreen({side, side});
    std::vector<std::uint8_t> pixels(side * side * 4);
    std::atomic<bool> painted = false;
    std::thread painter([&] {
        std::ranges::fill(pixels, std::uint8_t{0x80});
        // A relaxed store orders nothing: the upload below does not happen after the painting.
        painted.store(true, std::memory_order_relaxed);
    });
    while (!painted.load(std::memory_order_relaxed))
        std::this_thread::yield();

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glFinish();
    glDeleteTextures(1, &texture);
    painter.join();
}
